#include "platform/ui/Modal.h"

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
        ModalHook current = hook();
        current(dialog);
        if (dialog.isVisible())
            dialog.done(QDialog::Rejected);
        return dialog.result();
    }
    return dialog.exec();
}

} // namespace tarvex
