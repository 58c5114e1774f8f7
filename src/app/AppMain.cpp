#include "app/AppMain.h"

#include "platform/ui/WidgetPresenters.h"

#include <QApplication>
#include <QLabel>

namespace tarvex {

int runProgram(int argc, char** argv)
{
    QApplication app(argc, argv);
    installWidgetPresenters();
    QLabel placeholder(QStringLiteral("Tarvex for Horses"));
    placeholder.show();
    return QApplication::exec();
}

} // namespace tarvex
