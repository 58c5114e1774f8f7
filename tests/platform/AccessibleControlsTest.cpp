// The accessible names and actions of the program's controls, and panels that hide what they cover.
#include "platform/ui/AccessibleControls.h"
#include "platform/ui/ScreenLayout.h"

#include "fixtures/ScreenDriving.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

using namespace tarvex;
using namespace tarvex::testing;

TEST(AccessibleControls, ButtonsAreNamedByTheirCaptionAndActAsClicked)
{
    QWidget screen;
    auto* button = new QPushButton(QStringLiteral("&Rate all"), &screen);
    placeTwips(button, 0, 0, 1200, 375); // placing a control installs the names
    button->setAccessibleName(QStringLiteral("&Rate all"));
    EXPECT_EQ(accessibleText(button), QStringLiteral("Rate all"));
    EXPECT_EQ(accessibleText(button, QAccessible::Accelerator), QKeySequence(Qt::ALT | Qt::Key_R).toString(QKeySequence::NativeText));
    button->setText(QStringLiteral("&Stop rating")); // the name follows the caption
    EXPECT_EQ(accessibleText(button), QStringLiteral("Stop rating"));
    auto* picture = new QPushButton(&screen);
    picture->setAccessibleName(QStringLiteral("&Mascot"));
    EXPECT_EQ(accessibleText(picture), QStringLiteral("Mascot"));

    struct Case { QAbstractButton* button; QString action; bool checkedAfter; };
    auto* box = new QCheckBox(QStringLiteral("First up "), &screen);
    auto* option = new QRadioButton(QStringLiteral("Use Metres/Kg"), &screen);
    const Case cases[] = {{button, QAccessibleActionInterface::pressAction(), false},
                          {box, QAccessibleActionInterface::toggleAction(), true},
                          {option, QAccessibleActionInterface::toggleAction(), true}};
    for (const Case& c : cases) {
        int clicks = 0;
        QObject::connect(c.button, &QAbstractButton::clicked, [&] { ++clicks; });
        accessibleAction(c.button, c.action);
        EXPECT_EQ(clicks, 1) << c.button->text().toStdString();
        EXPECT_EQ(c.button->isChecked(), c.checkedAfter) << c.button->text().toStdString();
    }
    // A disabled button offers no action and does nothing.
    box->setEnabled(false);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(box);
    EXPECT_FALSE(iface->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));
    iface->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(box->isChecked());
}

TEST(AccessibleControls, AListIsNamedByItsLabelAndReadsItsValue)
{
    QWidget screen;
    auto* label = new QLabel(QStringLiteral("&Condition"), &screen);
    auto* list = new QComboBox(&screen);
    placeTwips(list, 0, 300, 1095, 315);
    label->setBuddy(list);
    list->addItems({QStringLiteral("Fast"), QStringLiteral("Good")});
    list->setCurrentIndex(1);
    EXPECT_EQ(accessibleText(list), QStringLiteral("Condition"));
    EXPECT_EQ(accessibleText(list, QAccessible::Value), QStringLiteral("Good"));
    auto* box = new QComboBox(&screen);
    box->setEditable(true);
    box->setEditText(QStringLiteral("1200 m"));
    box->setAccessibleName(QStringLiteral("Length"));
    EXPECT_EQ(accessibleText(box), QStringLiteral("Length"));
    EXPECT_EQ(accessibleText(box, QAccessible::Value), QStringLiteral("1200 m"));
}

TEST(AccessibleControls, APanelHidesTheControlsItCoversWhileItIsShownThere)
{
    QWidget screen;
    screen.resize(400, 300);
    auto* under = new QPushButton(QStringLiteral("&Quit"), &screen);
    under->setGeometry(20, 20, 60, 20);
    auto* hiddenAlready = new QPushButton(QStringLiteral("&Help"), &screen);
    hiddenAlready->setGeometry(20, 50, 60, 20);
    hiddenAlready->hide();
    auto* beside = new QPushButton(QStringLiteral("&Load"), &screen);
    beside->setGeometry(250, 20, 60, 20);
    auto* panel = new QWidget(&screen);
    panel->setGeometry(10, 10, 200, 200);
    panel->hide();
    hideCoveredWhileShown(panel);
    screen.show();

    panel->show();
    EXPECT_TRUE(under->isHidden());
    EXPECT_FALSE(beside->isHidden());
    panel->move(240, 10); // now over the other button
    EXPECT_FALSE(under->isHidden());
    EXPECT_TRUE(beside->isHidden());
    panel->hide();
    EXPECT_FALSE(under->isHidden());
    EXPECT_FALSE(beside->isHidden());
    EXPECT_TRUE(hiddenAlready->isHidden()); // the screen's own choice stands
}
