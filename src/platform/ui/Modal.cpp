#include "platform/ui/Modal.h"

#include <QPointer>

namespace tarvex {
namespace {

ModalHook& hook()
{
    static ModalHook h;
    return h;
}

} // namespace

ModalHook setModalHook(ModalHook h)
{
    ModalHook old = hook();
    hook() = std::move(h);
    return old;
}

int runModal(QDialog& dialog)
{
    if (hook()) {
        // The hook may install another hook for nested screens; keep our own copy while it runs.
        // The screen may be deleted while the hook drives it (a screen that a swap retired): guard it.
        ModalHook current = hook();
        QPointer<QDialog> guard(&dialog);
        current(dialog);
        if (!guard)
            return QDialog::Rejected;
        if (dialog.isVisible())
            dialog.done(QDialog::Rejected);
        return dialog.result();
    }
    return dialog.exec();
}

} // namespace tarvex
