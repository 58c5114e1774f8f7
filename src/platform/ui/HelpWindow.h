#pragma once
// The help window: one small top-level window (object name "HelpWindow") with the help text in a
// browser. showHelp() opens it at the topic of a context number, or moves the open window to it; the
// text comes from the program's help file when it can be shown, otherwise from the built-in topics
// (HelpPage). Asked for while a modal screen is up, it is modal itself so that it can be read and closed.
// It is the windowed program's help presenter (installWidgetPresenters).
#include "platform/HelpPage.h"

#include <QWidget>

class QTextBrowser;

namespace tarvex {

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    // Shows the help of `context` from `helpFile` in the help window, opening it when needed.
    static void showHelp(const QString& helpFile, int context);
    // The help window, or nullptr when it has not been opened.
    static HelpWindow* instance();
    // Closes and deletes the help window (the program does this when it quits).
    static void destroyInstance();

    void showPage(const HelpPage& page);
    QTextBrowser* browser() const { return browser_; }
    int context() const { return context_; }

private:
    HelpWindow();

    QTextBrowser* browser_ = nullptr;
    int context_ = 0;
};

} // namespace tarvex
