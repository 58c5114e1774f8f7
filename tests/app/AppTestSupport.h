#pragma once
// Helpers for driving the app's screens in tests: finding controls by name, and a modal hook that is
// put back when the test ends.
#include "platform/ui/Modal.h"

#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace tarvex::testing {

class ModalHookScope {
public:
    explicit ModalHookScope(ModalHook hook) : previous_(setModalHook(std::move(hook))) {}
    ~ModalHookScope() { setModalHook(std::move(previous_)); }
    ModalHookScope(const ModalHookScope&) = delete;
    ModalHookScope& operator=(const ModalHookScope&) = delete;

private:
    ModalHook previous_;
};

template <typename T>
T* control(const QWidget* screen, const char* name)
{
    T* w = screen ? screen->findChild<T*>(QString::fromLatin1(name)) : nullptr;
    EXPECT_NE(w, nullptr) << "no control " << name;
    return w;
}

inline void clickButton(const QWidget* screen, const char* name)
{
    if (auto* b = control<QPushButton>(screen, name))
        QTest::mouseClick(b, Qt::LeftButton);
}

// Shows a screen and makes it the active window, so focus and keys behave as for the user.
inline void showActive(QWidget* screen)
{
    screen->show();
    screen->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(screen));
}

} // namespace tarvex::testing
