// The accessible names and actions of the program's controls (actions that answer at once and reach
// only what a modal screen leaves within reach, lists read by Qt's own interface), and panels that hide
// what they cover.
#include "platform/ui/AccessibleControls.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/ScreenLayout.h"

#include "fixtures/ScreenDriving.h"
#include "platform/Messages.h"
#include "platform/ui/Modal.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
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

    // Each action returns at once and its click runs when events run: the click handlers, once.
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
        EXPECT_EQ(clicks, 0) << c.button->text().toStdString();
        runQueuedClicks();
        EXPECT_EQ(clicks, 1) << c.button->text().toStdString();
        EXPECT_EQ(c.button->isChecked(), c.checkedAfter) << c.button->text().toStdString();
    }
    // A disabled button offers no action and does nothing; one disabled, or gone, before its queued
    // click runs is not clicked.
    box->setEnabled(false);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(box);
    EXPECT_FALSE(iface->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));
    iface->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    runQueuedClicks();
    EXPECT_TRUE(box->isChecked());
    auto* later = new QCheckBox(QStringLiteral("No start before"), &screen);
    accessibleAction(later, QAccessibleActionInterface::toggleAction());
    later->setEnabled(false);
    runQueuedClicks();
    EXPECT_FALSE(later->isChecked());
    accessibleAction(button, QAccessibleActionInterface::pressAction());
    delete button;
    runQueuedClicks();
}

TEST(AccessibleControls, APressAnswersBeforeTheModalScreenItOpensIsShown)
{
    QWidget screen;
    auto* load = new QPushButton(QStringLiteral("&Load a saved race"), &screen);
    placeTwips(load, 0, 0, 2400, 375);
    ScriptedMessages messages;
    std::vector<QString> shown;
    ModalHookScope hook([&](QDialog& d) {
        shown.push_back(d.windowTitle());
        showMessage(QStringLiteral("Inside the dialog"), kProductTitle);
        d.reject();
    });
    QObject::connect(load, &QPushButton::clicked, [&] {
        QDialog dialog(&screen);
        dialog.setWindowTitle(QStringLiteral("Open"));
        runModal(dialog);
    });
    accessibleAction(load, QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(shown.empty()) << "the action returned before the dialog was shown";
    EXPECT_TRUE(messages.shown().empty());
    runQueuedClicks();
    EXPECT_EQ(shown, std::vector<QString>{QStringLiteral("Open")});
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Inside the dialog")});

    // Pressed twice before its click has run, it is clicked once: the dialog does not open over
    // itself. Once that click has run, the next press clicks it again.
    shown.clear();
    accessibleAction(load, QAccessibleActionInterface::pressAction());
    accessibleAction(load, QAccessibleActionInterface::pressAction());
    runQueuedClicks();
    runQueuedClicks();
    EXPECT_EQ(shown.size(), 1u);
    accessibleAction(load, QAccessibleActionInterface::pressAction());
    runQueuedClicks();
    EXPECT_EQ(shown.size(), 2u);
}

TEST(AccessibleControls, AListReadsItsChoiceItsEntriesAndItsCaption)
{
    // Qt's own list interface: named by its current text, its popup's entries as children, and its
    // caption label (the label's buddy) as the label it is labelled by.
    QWidget screen;
    auto* label = new QLabel(QStringLiteral("&Condition"), &screen);
    auto* list = new QComboBox(&screen);
    placeTwips(list, 0, 300, 1095, 315);
    label->setBuddy(list);
    list->addItems({QStringLiteral("Fast"), QStringLiteral("Good"), QStringLiteral("Dead")});
    list->setCurrentIndex(1);
    ListReading read = readList(list);
    EXPECT_EQ(read.name, QStringLiteral("Good"));
    EXPECT_EQ(read.value, QStringLiteral("Good"));
    EXPECT_EQ(read.entries, (QStringList{"Fast", "Good", "Dead"}));
    EXPECT_EQ(read.labels, QList<QObject*>{label});
    list->setCurrentIndex(2); // the name follows the choice
    EXPECT_EQ(readList(list).name, QStringLiteral("Dead"));

    // An editable list reads its text; with none, its name set by hand (or its label's text) stands.
    auto* box = new QComboBox(&screen);
    box->setEditable(true);
    box->setAccessibleName(QStringLiteral("Length"));
    placeTwips(box, 1200, 300, 1095, 315);
    EXPECT_EQ(readList(box).name, QStringLiteral("Length"));
    box->setEditText(QStringLiteral("1200 m"));
    EXPECT_EQ(readList(box).name, QStringLiteral("1200 m"));
    EXPECT_EQ(readList(box).value, QStringLiteral("1200 m"));
    EXPECT_TRUE(readList(box).labels.isEmpty());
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

namespace {

// A button, a check box, a list and a scroll bar of one window, as a screen reader acts on them; the
// clicks of the button and the box are counted.
struct ActedOn {
    explicit ActedOn(QWidget* window)
        : button(new QPushButton(QStringLiteral("&Help"), window)),
          box(new QCheckBox(QStringLiteral("First up "), window)), list(new ListBox(window)),
          bar(new QScrollBar(Qt::Horizontal, window))
    {
        placeTwips(button, 0, 0, 1200, 375);
        placeTwips(box, 0, 400, 1200, 375);
        list->addItems({QStringLiteral("Fast"), QStringLiteral("Good")});
        placeTwips(list, 0, 800, 1200, 315);
        bar->setRange(0, 9);
        placeTwips(bar, 0, 1200, 2400, 255);
        QObject::connect(button, &QPushButton::clicked, [this] { ++clicks; });
        QObject::connect(box, &QCheckBox::clicked, [this] { ++clicks; });
    }

    // Presses the button, toggles the box, presses the list (which opens its popup) and sets the scroll
    // bar to 5.
    void act() const
    {
        accessibleAction(button, QAccessibleActionInterface::pressAction());
        accessibleAction(box, QAccessibleActionInterface::toggleAction());
        accessibleAction(list, QAccessibleActionInterface::pressAction());
        QAccessible::queryAccessibleInterface(bar)->valueInterface()->setCurrentValue(5);
    }

    QPushButton* button;
    QCheckBox* box;
    ListBox* list;
    QScrollBar* bar;
    int clicks = 0;
};

} // namespace

TEST(AccessibleControls, WhileAModalScreenIsOpenActionsReachOnlyIt)
{
    QWidget screen;
    ActedOn beneath(&screen);
    auto* runner = new QLabel(QStringLiteral("FAST LADY .(2)"), &screen);
    placeTwips(runner, 0, 1600, 2400, 255);
    makeLabelPressable(runner, [&] { ++beneath.clicks; });
    auto* menu = new QMenu(QStringLiteral("This &horse"), &screen);
    QAction* item = menu->addAction(QStringLiteral("&Edit"));
    QObject::connect(item, &QAction::triggered, [&] { queueClick(menu, [&] { ++beneath.clicks; }); });
    screen.show();

    // A press queued before the modal screen opens does not run beneath it either.
    accessibleAction(beneath.button, QAccessibleActionInterface::pressAction());

    QDialog modal(&screen);
    ActedOn own(&modal);
    QDialog opened(&modal); // a screen the modal screen opens, not modal itself
    auto* ok = new QPushButton(QStringLiteral("&OK"), &opened);
    placeTwips(ok, 0, 0, 1200, 375);
    int oks = 0;
    QObject::connect(ok, &QPushButton::clicked, [&] { ++oks; });
    modal.setWindowModality(Qt::ApplicationModal);
    modal.show();
    opened.show();
    ASSERT_EQ(QApplication::activeModalWidget(), &modal);
    runQueuedClicks();
    EXPECT_EQ(beneath.clicks, 0) << "the click queued before the modal screen opened";

    // Beneath it, every action returns at once and does nothing, now or when events run: no click, no
    // list's popup, no scroll bar's step.
    beneath.act();
    accessibleAction(runner, QAccessibleActionInterface::pressAction());
    item->trigger();
    runQueuedClicks();
    EXPECT_EQ(beneath.clicks, 0);
    EXPECT_FALSE(beneath.box->isChecked());
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "no popup takes the mouse and the keys";
    EXPECT_EQ(beneath.bar->value(), 0);

    // Its own controls, and those of a screen it opened, do what a click does.
    own.act();
    EXPECT_TRUE(own.list->view()->isVisible());
    own.list->hidePopup();
    accessibleAction(ok, QAccessibleActionInterface::pressAction());
    runQueuedClicks();
    EXPECT_EQ(own.clicks, 2);
    EXPECT_TRUE(own.box->isChecked());
    EXPECT_EQ(own.bar->value(), 5);
    EXPECT_EQ(accessibleText(own.bar, QAccessible::Value), QStringLiteral("5"));
    EXPECT_EQ(oks, 1);

    // Once it has closed, the screen beneath is within reach again.
    modal.hide();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    accessibleAction(runner, QAccessibleActionInterface::pressAction());
    item->trigger();
    runQueuedClicks();
    EXPECT_EQ(beneath.clicks, 2);
}
