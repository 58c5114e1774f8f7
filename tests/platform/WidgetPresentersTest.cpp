// The windowed presenters: which window a message box or a dialog belongs to.
#include "platform/ui/WidgetPresenters.h"

#include <QDialog>
#include <QTest>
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
