/*
 * Sends each message box through one shared presenter function, which returns the button chosen.
 * The functions that show a box fill in a MessageRequest and pass it on, and the file helpers
 * build their texts separately so that callers can also use them without a box. ScriptedMessages
 * swaps in a presenter of its own and restores the earlier one, so nested instances must be
 * destroyed in the reverse order of their creation.
 */
#include "platform/Messages.h"

namespace tarvex {
namespace {

// Looks at the button set alone, not at defaultButton: a YesNo box whose default is No still gets
// Yes.
MsgAnswer firstButton(MsgButtons buttons)
{
    switch (buttons) {
    case MsgButtons::Ok:
    case MsgButtons::OkCancel: return MsgAnswer::Ok;
    case MsgButtons::YesNo:
    case MsgButtons::YesNoCancel: return MsgAnswer::Yes;
    case MsgButtons::RetryCancel: return MsgAnswer::Retry;
    case MsgButtons::AbortRetryIgnore: return MsgAnswer::Abort;
    }
    return MsgAnswer::Ok;
}

MessagePresenter& presenter()
{
    // Without a presenter (a tool run without screens) every box takes its first button.
    static MessagePresenter p = [](const MessageRequest& r) { return firstButton(r.buttons); };
    return p;
}

} // namespace

MessagePresenter setMessagePresenter(MessagePresenter p)
{
    MessagePresenter old = presenter();
    // The new presenter must hold a function, because the show functions call it without testing
    // it.
    presenter() = std::move(p);
    return old;
}

MsgAnswer showMessage(const QString& text, const QString& title, MsgButtons buttons, MsgIcon icon,
                      std::optional<MsgAnswer> defaultButton)
{
    return presenter()(MessageRequest{text, title, buttons, icon, defaultButton});
}

MsgAnswer showMessageWithHelp(const QString& text, const QString& title, MsgButtons buttons, MsgIcon icon,
                              const QString& helpFile, int helpContext, std::optional<MsgAnswer> defaultButton)
{
    return presenter()(MessageRequest{text, title, buttons, icon, defaultButton, helpFile, helpContext});
}

QString fileFailureText(const QString& path, const QString& action, const QString& reason)
{
    // Both values go in with one call, so a "%1" or "%2" inside a path is not taken for a marker.
    QString text = QStringLiteral("Could not %1 the file\n%2").arg(action, path);
    if (!reason.isEmpty())
        text += QStringLiteral("\n\n") + reason;
    return text;
}

void reportFileFailure(const QString& path, const QString& action, const QString& reason)
{
    showMessage(fileFailureText(path, action, reason), kProductTitle, MsgButtons::Ok, MsgIcon::Critical);
}

QString partialRecordHead(const QString& what, const QString& path, qint64 length, int recordLength)
{
    // The record length is tested first, which keeps the remainder from dividing by zero. An empty
    // file counts as whole.
    if (recordLength <= 0 || length <= 0 || length % recordLength == 0)
        return QString();
    const qint64 left = length % recordLength;
    const QString bytes = left == 1 ? QStringLiteral("1 byte that is") : QStringLiteral("%1 bytes that are").arg(left);
    return QStringLiteral("The %1\n%2\nends in %3 not a whole record of %4 bytes.")
        .arg(what, path, bytes, QString::number(recordLength));
}

QString partialRecordText(const QString& what, const QString& path, qint64 length, int recordLength)
{
    const QString head = partialRecordHead(what, path, length, recordLength);
    if (head.isEmpty())
        return head;
    // With 250 bytes and records of 100, 50 bytes are left over and 2 whole records are used; with
    // 60 bytes there is no whole record.
    const qint64 whole = length / recordLength;
    const QString used = whole == 0   ? QStringLiteral("It holds no whole record, so nothing of it is used")
                         : whole == 1 ? QStringLiteral("Only its one whole record is used")
                                      : QStringLiteral("Only its %1 whole records are used").arg(whole);
    return head + QStringLiteral("\n\n%1; the file is left as it is.").arg(used);
}

void showFileWarning(const QString& text)
{
    if (!text.isEmpty())
        showMessage(text, kProductTitle, MsgButtons::Ok, MsgIcon::Warning);
}

ScriptedMessages::ScriptedMessages()
{
    // The presenter holds a pointer to this object, which is why the class cannot be copied and
    // must take its presenter out again when destroyed.
    previous_ = setMessagePresenter([this](const MessageRequest& r) {
        shown_.push_back(r);
        if (script_.empty())
            return firstButton(r.buttons);
        const MsgAnswer a = script_.front();
        script_.pop_front();
        return a;
    });
}

ScriptedMessages::~ScriptedMessages()
{
    setMessagePresenter(std::move(previous_));
}

QStringList ScriptedMessages::texts() const
{
    QStringList out;
    for (const auto& r : shown_)
        out << r.text;
    return out;
}

} // namespace tarvex
