// The windowed presenters: which window a message box or a dialog belongs to.
#include "platform/ui/WidgetPresenters.h"
#include "platform/Dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

using namespace tarvex;

TEST(WidgetPresenters, ABoxBelongsToTheModalScreenOnTop)
{
    QWidget beneath;
    beneath.show();
    beneath.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&beneath));
    EXPECT_EQ(dialogOwner(), &beneath);

    // A modal screen that draws itself, with its messages, as it opens: the window system has not
    // made it the active window yet, but its messages are its own.
    QDialog screen;
    screen.setWindowModality(Qt::ApplicationModal);
    screen.show();
    EXPECT_EQ(dialogOwner(), &screen);
    screen.hide();
    EXPECT_EQ(dialogOwner(), &beneath);
}

TEST(WidgetPresenters, AMessageBoxShowsItsWholeTitle)
{
    // A short text must not leave the box so narrow that the window system cuts its title.
    int boxWidth = 0;
    int titleWidth = 0;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(), QStringLiteral("Need Track name"));
        QFont bold = box->font();
        bold.setBold(true);
        titleWidth = QFontMetrics(bold).horizontalAdvance(box->windowTitle());
        boxWidth = box->width();
        box->button(QMessageBox::Ok)->click();
    });
    const MsgAnswer answer = showMessageBox(MessageRequest{QStringLiteral("Need Track name"), kProductTitle,
                                                           MsgButtons::Ok, MsgIcon::Information, std::nullopt});
    EXPECT_EQ(answer, MsgAnswer::Ok);
    EXPECT_GE(boxWidth, titleWidth + 100); // the title and the title bar's buttons
}

TEST(WidgetPresenters, ALongerTextStillShowsWhole)
{
    // The room made for the title must not squeeze a text that is wider than the title.
    const QString text = QStringLiteral("You need to rate 3 horses to do calculations");
    int labelWidth = 0;
    int labelHeight = 0;
    int textWidth = 0;
    int lineHeight = 0;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        ASSERT_NE(label, nullptr);
        textWidth = QFontMetrics(label->font()).horizontalAdvance(text);
        lineHeight = QFontMetrics(label->font()).height();
        labelWidth = label->width();
        labelHeight = label->height();
        box->button(QMessageBox::Ok)->click();
    });
    showMessageBox(MessageRequest{text, QStringLiteral("Tarvex*  For Horses"), MsgButtons::Ok, MsgIcon::Information,
                                  std::nullopt});
    EXPECT_GE(labelWidth, textWidth);
    EXPECT_GE(labelHeight, lineHeight);
}

TEST(WidgetPresenters, HelpShowsTheHelpAndLeavesTheBoxUp)
{
    ScriptedDialogs dialogs;
    int shown = 0;
    std::function<void()> answer = [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        ++shown;
        if (shown == 1) {
            ASSERT_NE(box->button(QMessageBox::Help), nullptr);
            QTimer::singleShot(0, answer);
            box->button(QMessageBox::Help)->click();
        } else {
            box->button(QMessageBox::Ok)->click();
        }
    };
    QTimer::singleShot(0, answer);
    MessageRequest request{QStringLiteral("Nothing saved yet"), kProductTitle, MsgButtons::Ok, MsgIcon::Information,
                           std::nullopt};
    request.helpFile = QStringLiteral("/app/help.hlp");
    request.helpContext = 300;
    EXPECT_EQ(showMessageBox(request), MsgAnswer::Ok);
    EXPECT_EQ(shown, 2);
    ASSERT_EQ(dialogs.helpRequests().size(), 1u);
    EXPECT_EQ(dialogs.helpRequests()[0], std::make_pair(QStringLiteral("/app/help.hlp"), 300));
}
