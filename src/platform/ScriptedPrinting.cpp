/*
 * Swaps in a printer chooser, and for Jobs::Record a job factory, and puts the former ones back on
 * destruction. The chooser takes one queued answer for each dialog, while the factory keeps each
 * job it hands out. Both callbacks capture this object, so nested instances must be destroyed in
 * reverse order of creation.
 */
#include "platform/ScriptedPrinting.h"

#include "platform/Messages.h"

namespace tarvex {

ScriptedPrinting::ScriptedPrinting(Jobs jobs)
    : ownFactory_(jobs == Jobs::Record)
{
    previousChooser_ = setPrinterChooser([this](const PrintRequest& request) {
        dialogs_.push_back(request);
        if (script_.empty())
            return PrintChoice{true, 1};
        const Answer answer = script_.front();
        script_.pop_front();
        // The failure text is shown before the choice is returned; answerFailure() pairs it with a
        // refused choice.
        if (!answer.failure.isEmpty())
            showMessage(answer.failure, kProductTitle, MsgButtons::Ok, MsgIcon::Critical);
        return answer.choice;
    });
    if (ownFactory_) {
        previousFactory_ = setPrintJobFactory([this](const PrintRequest&) {
            auto job = std::make_shared<RecorderSurface>();
            jobs_.push_back(job);
            // The job is already in jobs_, so jobCount() is its own number and the first job looks
            // up key 1.
            const auto failure = jobFailures_.find(jobCount());
            if (failure != jobFailures_.end())
                job->failWith(failure->second);
            return std::shared_ptr<DrawingSurface>(job);
        });
    }
}

ScriptedPrinting::~ScriptedPrinting()
{
    setPrinterChooser(std::move(previousChooser_));
    if (ownFactory_)
        setPrintJobFactory(std::move(previousFactory_));
}

void ScriptedPrinting::answerCopies(int copies)
{
    script_.push_back(Answer{PrintChoice{true, copies}, QString()});
}

void ScriptedPrinting::answerCancel()
{
    script_.push_back(Answer{PrintChoice{false, 0}, QString()});
}

void ScriptedPrinting::answerFailure(const QString& message)
{
    script_.push_back(Answer{PrintChoice{false, 0}, message});
}

} // namespace tarvex
