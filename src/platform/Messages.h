#pragma once
// Message boxes: one call shows a box with its exact title, text, buttons and icon and returns the
// answer. The windowed program installs a presenter that shows a real box; tests install a scripted
// answerer, so every modal flow runs headless and every message can be asserted.
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace tarvex {

enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };
enum class MsgIcon { None, Information, Warning, Critical, Question };
enum class MsgAnswer { Ok, Cancel, Yes, No, Retry, Abort, Ignore };

// The title a box shows when the program gives none.
inline const QString kDefaultMessageTitle = QStringLiteral("TarvexV2002");
// The title most of the program's own messages carry.
inline const QString kProductTitle = QStringLiteral("Tarvex for Horses");

struct MessageRequest {
    QString text;
    QString title;
    MsgButtons buttons = MsgButtons::Ok;
    MsgIcon icon = MsgIcon::None;
    std::optional<MsgAnswer> defaultButton; // the button Enter presses; the box's own choice when unset
    // A Help button as well, when a context is given: it shows the help file at the context and leaves
    // the box up.
    QString helpFile = QString();
    int helpContext = 0;
};

using MessagePresenter = std::function<MsgAnswer(const MessageRequest&)>;

// Installs the presenter; returns the one it replaces.
MessagePresenter setMessagePresenter(MessagePresenter presenter);

MsgAnswer showMessage(const QString& text, const QString& title = kDefaultMessageTitle,
                      MsgButtons buttons = MsgButtons::Ok, MsgIcon icon = MsgIcon::None,
                      std::optional<MsgAnswer> defaultButton = std::nullopt);

// A box with a Help button beside its buttons (see MessageRequest).
MsgAnswer showMessageWithHelp(const QString& text, const QString& title, MsgButtons buttons, MsgIcon icon,
                              const QString& helpFile, int helpContext,
                              std::optional<MsgAnswer> defaultButton = std::nullopt);

// The message for a file that could not be created, opened, read or written.
QString fileFailureText(const QString& path, const QString& action, const QString& reason);
void reportFileFailure(const QString& path, const QString& action, const QString& reason);

// The warning for a file of fixed-length records whose length is not a whole number of records: it
// names the file (`what` says which kind: "results file"), the bytes left over after its last whole
// record, and that only the whole records are used and the file is left as it is. Empty when the length
// is a whole number of records. Readers return it; the screen that asked for the reading shows it.
QString partialRecordText(const QString& what, const QString& path, qint64 length, int recordLength);
// Its first paragraph alone, naming the file and the bytes left over, for a caller that says itself
// what it did with the whole records. Empty likewise.
QString partialRecordHead(const QString& what, const QString& path, qint64 length, int recordLength);
// Shows a warning about a file in a box titled "Tarvex for Horses"; an empty text shows nothing.
void showFileWarning(const QString& text);

// Records every message and answers from a script (the first button when the script is empty).
// Installs itself for its lifetime and puts the previous presenter back when destroyed.
class ScriptedMessages {
public:
    ScriptedMessages();
    ~ScriptedMessages();
    ScriptedMessages(const ScriptedMessages&) = delete;
    ScriptedMessages& operator=(const ScriptedMessages&) = delete;

    void answer(MsgAnswer a) { script_.push_back(a); }
    const std::vector<MessageRequest>& shown() const { return shown_; }
    QStringList texts() const;
    QString lastText() const { return shown_.empty() ? QString() : shown_.back().text; }
    void clear() { shown_.clear(); }

private:
    std::deque<MsgAnswer> script_;
    std::vector<MessageRequest> shown_;
    MessagePresenter previous_;
};

} // namespace tarvex
