#include "platform/ui/AccessibleControls.h"

#include "platform/ui/ScreenLayout.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QKeySequence>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVariant>
#include <QWindow>
#include <algorithm>
#include <utility>
#include <vector>

namespace tarvex {
namespace {

// A push button, check box or option button as assistive technology sees it.
class ButtonAccessible : public QAccessibleWidget {
public:
    explicit ButtonAccessible(QAbstractButton* button) : QAccessibleWidget(button, roleOf(button)) {}

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name: {
            const QString caption = button()->text();
            return stripAccessKey(caption.isEmpty() ? widget()->accessibleName() : caption);
        }
        case QAccessible::Accelerator:
            return QKeySequence::mnemonic(button()->text()).toString(QKeySequence::NativeText);
        default:
            return QAccessibleWidget::text(t);
        }
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        const QAbstractButton* b = button();
        s.checkable = b->isCheckable();
        s.checked = b->isChecked();
        if (const auto* box = qobject_cast<const QCheckBox*>(b))
            s.checkStateMixed = box->checkState() == Qt::PartiallyChecked;
        s.pressed = b->isDown();
        if (const auto* push = qobject_cast<const QPushButton*>(b))
            s.defaultButton = push->isDefault();
        return s;
    }

    QStringList actionNames() const override
    {
        QStringList names;
        if (widget()->isEnabled())
            names << (button()->isCheckable() ? toggleAction() : pressAction());
        return names + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override
    {
        if (!widget()->isEnabled())
            return;
        // Pressing or toggling is a click: the button's click handlers run, as for the mouse. The click
        // is queued to run once the action has returned, so a click that opens a modal screen or a
        // message never holds the caller (a screen reader) until that screen closes.
        if (action == pressAction() || action == toggleAction())
            queueClick(button());
        else
            QAccessibleWidget::doAction(action);
    }

    QStringList keyBindingsForAction(const QString& action) const override
    {
        if (action == pressAction() || action == toggleAction()) {
            const QString key = text(QAccessible::Accelerator);
            return key.isEmpty() ? QStringList() : QStringList{key};
        }
        return QAccessibleWidget::keyBindingsForAction(action);
    }

private:
    static QAccessible::Role roleOf(QAbstractButton* b)
    {
        if (qobject_cast<QCheckBox*>(b))
            return QAccessible::CheckBox;
        if (qobject_cast<QRadioButton*>(b))
            return QAccessible::RadioButton;
        return QAccessible::Button;
    }
    QAbstractButton* button() const { return static_cast<QAbstractButton*>(widget()); }
};

// What pressing a label does, kept as a child of the label.
class LabelPress : public QObject {
public:
    LabelPress(QLabel* label, std::function<void()> press, QString heading)
        : QObject(label), press_(std::move(press)), heading_(std::move(heading))
    {
    }
    void press() const { press_(); }
    const QString& heading() const { return heading_; }

    static LabelPress* of(const QObject* label)
    {
        for (QObject* child : label->children()) {
            if (auto* p = dynamic_cast<LabelPress*>(child))
                return p;
        }
        return nullptr;
    }

private:
    std::function<void()> press_;
    QString heading_;
};

// A label that acts when clicked, as assistive technology sees it: a button.
class PressableLabelAccessible : public QAccessibleWidget {
public:
    explicit PressableLabelAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::Button) {}

    QString text(QAccessible::Text t) const override
    {
        const QString shown = static_cast<QLabel*>(widget())->text();
        if (t == QAccessible::Value)
            return shown;
        if (t == QAccessible::Name) {
            const LabelPress* p = LabelPress::of(widget());
            const QString heading = p ? p->heading() : QString();
            if (!heading.isEmpty())
                return shown.trimmed().isEmpty() ? heading : heading + QStringLiteral(": ") + shown.trimmed();
            return stripAccessKey(widget()->accessibleName().isEmpty() ? shown : widget()->accessibleName());
        }
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override
    {
        QStringList names;
        if (widget()->isEnabled())
            names << pressAction();
        return names + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override
    {
        if (action != pressAction()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        // Queued as a button's click, so that the screen or question it opens does not hold the caller.
        QWidget* label = widget();
        if (label->isEnabled()) {
            queueClick(label, [label] {
                if (const LabelPress* p = LabelPress::of(label))
                    p->press();
            });
        }
    }
};

// A scroll bar as assistive technology sees it: its value, which a screen reader may set (or step up and
// down), as Qt's own interface gives it, except that a scroll bar that a modal screen blocks keeps its
// value, as it does under the mouse and the keys.
class ScrollBarAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit ScrollBarAccessible(QScrollBar* bar) : QAccessibleWidget(bar, QAccessible::ScrollBar) {}

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return QString::number(bar()->value());
        return QAccessibleWidget::text(t);
    }

    QVariant currentValue() const override { return bar()->value(); }
    void setCurrentValue(const QVariant& value) override
    {
        if (bar()->isEnabled() && !blockedByModal(bar()))
            bar()->setValue(value.toInt());
    }
    QVariant maximumValue() const override { return bar()->maximum(); }
    QVariant minimumValue() const override { return bar()->minimum(); }
    QVariant minimumStepSize() const override { return bar()->singleStep(); }

private:
    QScrollBar* bar() const { return static_cast<QScrollBar*>(widget()); }
};

bool isButtonClass(const QString& className)
{
    return className == QLatin1String("QPushButton") || className == QLatin1String("QCheckBox") ||
           className == QLatin1String("QRadioButton");
}

QAccessibleInterface* controlFactory(const QString& className, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    if (isButtonClass(className))
        return new ButtonAccessible(static_cast<QAbstractButton*>(object));
    if (className == QLatin1String("QLabel") && LabelPress::of(object))
        return new PressableLabelAccessible(static_cast<QLabel*>(object));
    if (className == QLatin1String("QScrollBar"))
        return new ScrollBarAccessible(static_cast<QScrollBar*>(object));
    return nullptr;
}

// Whether the control's class, or the nearest of its bases that the factory knows, is one of ours.
bool madeByFactory(const QWidget* w)
{
    for (const QMetaObject* mo = w->metaObject(); mo; mo = mo->superClass()) {
        const QLatin1String name(mo->className());
        if (isButtonClass(name) || name == QLatin1String("QScrollBar"))
            return true;
    }
    return false;
}

// Hides the siblings a panel covers while it is shown there (hideCoveredWhileShown).
class CoverWatcher : public QObject {
public:
    explicit CoverWatcher(QWidget* panel) : QObject(panel), panel_(panel) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == panel_) {
            switch (event->type()) {
            case QEvent::Show: update(true); break;
            case QEvent::Hide: update(false); break;
            case QEvent::Move:
            case QEvent::Resize: update(panel_->isVisible()); break;
            default: break;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void update(bool shown)
    {
        std::vector<QPointer<QWidget>> covered;
        if (shown && panel_->parentWidget()) {
            const QRect area = panel_->geometry();
            for (QObject* o : panel_->parentWidget()->children()) {
                auto* w = qobject_cast<QWidget*>(o);
                if (!w || w == panel_ || w->isWindow() || !area.contains(w->geometry()))
                    continue;
                if (w->isHidden() && !hiddenByUs(w))
                    continue;
                covered.emplace_back(w);
            }
        }
        for (const QPointer<QWidget>& w : hidden_) {
            if (w && std::find(covered.begin(), covered.end(), w) == covered.end())
                w->show();
        }
        for (const QPointer<QWidget>& w : covered)
            w->hide();
        hidden_ = std::move(covered);
    }

    bool hiddenByUs(QWidget* w) const { return std::find(hidden_.begin(), hidden_.end(), w) != hidden_.end(); }

    QWidget* panel_;
    std::vector<QPointer<QWidget>> hidden_;
};

// The window a window was opened from: its parent's window, or for a window without a parent the
// window its platform window stands over (a message box made without a parent); none for a main screen.
const QWidget* openedFrom(const QWidget* window)
{
    if (const QWidget* parent = window->parentWidget())
        return parent->window();
    const QWindow* handle = window->windowHandle();
    const QWindow* over = handle ? handle->transientParent() : nullptr;
    if (!over)
        return nullptr;
    for (const QWidget* top : QApplication::topLevelWidgets()) {
        if (top->windowHandle() == over)
            return top;
    }
    return nullptr;
}

} // namespace

bool blockedByModal(const QWidget* control)
{
    const QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !control)
        return false;
    // The modal screen itself and every window opened from it (its menus, messages and screens) are
    // within reach.
    const QWidget* window = control->window();
    for (const QWidget* w = window; w; w = openedFrom(w)) {
        if (w == modal)
            return false;
    }
    // The program's modal screens are modal to the whole program (a dialog's own event loop), so the one on
    // top blocks every other window.
    return true;
}

void queueClick(QWidget* control, const std::function<void()>& click)
{
    // What the mouse and the keys cannot reach beneath a modal screen, an action cannot either.
    if (blockedByModal(control))
        return;
    // One click waits at a time: a second press before the first has run is the same press (Qt's own
    // button interface takes it so too). Otherwise the second click would run inside the modal screen
    // that the first one opens, and open it again over itself.
    static const char* const kClickQueued = "tarvexClickQueued";
    if (control->property(kClickQueued).toBool())
        return;
    control->setProperty(kClickQueued, true);
    // The control is the context of the queued call: a control deleted meanwhile is not clicked.
    QMetaObject::invokeMethod(
        control,
        [guard = QPointer<QWidget>(control), click] {
            if (!guard)
                return;
            guard->setProperty(kClickQueued, QVariant());
            // A modal screen opened meanwhile (by a click queued before this one) blocks it as well.
            if (guard->isEnabled() && !blockedByModal(guard))
                click();
        },
        Qt::QueuedConnection);
}

void queueClick(QAbstractButton* button)
{
    queueClick(button, [button] { button->click(); });
}

void installAccessibleControls(QWidget* placed)
{
    static bool installed = false;
    if (!installed) {
        installed = true;
        // Factories installed last are asked first, so these come before Qt's own.
        QAccessible::installFactory(&controlFactory);
    }
    if (!placed || !madeByFactory(placed))
        return;
    // A control made before the factory was installed may already have Qt's own interface (setting a
    // caption asks for it): that one is dropped, so the next question gets ours.
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(placed);
    if (iface && !dynamic_cast<ButtonAccessible*>(iface) && !dynamic_cast<ScrollBarAccessible*>(iface))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
}

void makeLabelPressable(QLabel* label, std::function<void()> press, const QString& heading)
{
    installAccessibleControls();
    new LabelPress(label, std::move(press), heading);
    // An interface Qt made for the label before it could be pressed is dropped: the next question gets ours.
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(label);
    if (iface && !dynamic_cast<PressableLabelAccessible*>(iface))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
}

void hideCoveredWhileShown(QWidget* panel)
{
    auto* watcher = new CoverWatcher(panel);
    panel->installEventFilter(watcher);
}

} // namespace tarvex
