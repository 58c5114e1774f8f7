#pragma once
// Common dialogs and the help viewer as the program asks for them. The windowed program installs
// presenters that show real dialogs; tests install scripted ones.
#include <QString>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace tarvex {

struct OpenFileRequest {
    QString title;
    QString folder;  // initial folder
    QString filter;  // "Description(*.ext)|*.ext"
};

// Returns the chosen existing file's full path, or nothing when the user cancels.
using OpenFilePresenter = std::function<std::optional<QString>(const OpenFileRequest&)>;
OpenFilePresenter setOpenFilePresenter(OpenFilePresenter presenter);
std::optional<QString> chooseExistingFile(const OpenFileRequest& request);

// The program's help file in an application folder (ending in "/").
QString helpFileIn(const QString& appfolder);

// Shows the help file at a context number.
using HelpPresenter = std::function<void(const QString& helpFile, int context)>;
HelpPresenter setHelpPresenter(HelpPresenter presenter);
void showHelp(const QString& helpFile, int context);

// Scripted open dialogs and help requests for tests; installs itself for its lifetime.
class ScriptedDialogs {
public:
    ScriptedDialogs();
    ~ScriptedDialogs();
    ScriptedDialogs(const ScriptedDialogs&) = delete;
    ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;

    void chooseFile(const QString& path) { files_.push_back(path); }
    void cancelDialog() { files_.push_back(std::nullopt); }
    const std::vector<OpenFileRequest>& openRequests() const { return opens_; }
    const std::vector<std::pair<QString, int>>& helpRequests() const { return helps_; }

private:
    std::deque<std::optional<QString>> files_;
    std::vector<OpenFileRequest> opens_;
    std::vector<std::pair<QString, int>> helps_;
    OpenFilePresenter previousOpen_;
    HelpPresenter previousHelp_;
};

} // namespace tarvex
