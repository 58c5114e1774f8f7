/*
 * Passes open-dialog and help requests to two replaceable presenters shared by the whole program.
 * Until others are installed, an open request answers as if cancelled and a help request does
 * nothing. Each setter returns the presenter it replaces; ScriptedDialogs keeps both and puts them
 * back when destroyed, so nested instances must end in reverse order.
 */
#include "platform/Dialogs.h"

namespace tarvex {
namespace {

OpenFilePresenter& openPresenter()
{
    static OpenFilePresenter p = [](const OpenFileRequest&) { return std::optional<QString>(); };
    return p;
}

HelpPresenter& helpPresenter()
{
    static HelpPresenter p = [](const QString&, int) {};
    return p;
}

} // namespace

OpenFilePresenter setOpenFilePresenter(OpenFilePresenter presenter)
{
    OpenFilePresenter old = openPresenter();
    openPresenter() = std::move(presenter);
    return old;
}

std::optional<QString> chooseExistingFile(const OpenFileRequest& request)
{
    return openPresenter()(request);
}

QString helpFileIn(const QString& appfolder)
{
    return appfolder + QStringLiteral("Tarvex V2002.hlp");
}

HelpPresenter setHelpPresenter(HelpPresenter presenter)
{
    HelpPresenter old = helpPresenter();
    helpPresenter() = std::move(presenter);
    return old;
}

void showHelp(const QString& helpFile, int context)
{
    helpPresenter()(helpFile, context);
}

ScriptedDialogs::ScriptedDialogs()
{
    previousOpen_ = setOpenFilePresenter([this](const OpenFileRequest& r) -> std::optional<QString> {
        opens_.push_back(r);
        // With the queue used up, a request is answered as a cancel; a queued cancel is removed as
        // well, so it answers one request.
        if (files_.empty() || !files_.front().has_value()) {
            if (!files_.empty())
                files_.pop_front();
            return std::nullopt;
        }
        const QString chosen = *files_.front();
        files_.pop_front();
        return chosen;
    });
    previousHelp_ = setHelpPresenter([this](const QString& file, int context) { helps_.emplace_back(file, context); });
}

ScriptedDialogs::~ScriptedDialogs()
{
    setOpenFilePresenter(std::move(previousOpen_));
    setHelpPresenter(std::move(previousHelp_));
}

} // namespace tarvex
