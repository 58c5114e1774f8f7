#pragma once
// A button pressed by its access key (Alt and its underlined letter) takes the focus before it is
// pressed, as it does when clicked: the box that had the focus sees it leave, and the box that the
// button's action puts the focus into gets it as a new entry (so its first key replaces its text).
#include <QObject>

namespace tarvex {

class AccessKeyFocus : public QObject {
public:
    // Watches the whole application; once is enough, later calls do nothing.
    static void install();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit AccessKeyFocus(QObject* parent) : QObject(parent) {}
};

} // namespace tarvex
