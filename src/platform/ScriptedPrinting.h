#pragma once
// Scripted printing for tests: answers the printer dialog from a script (a number of copies, Cancel,
// or a failing dialog; one copy when the script is empty) and records every print job on a
// RecorderSurface that the test reads afterwards. Installs itself for its lifetime and puts the
// previous printing back when destroyed.
//
// With Jobs::PassOn only the dialog is scripted and the jobs go where the platform sends them (the
// PDF folder of TARVEX_PRINT_TO, for example).
#include "platform/Printing.h"
#include "platform/RecorderSurface.h"

#include <deque>
#include <map>
#include <memory>
#include <vector>

namespace tarvex {

class ScriptedPrinting {
public:
    enum class Jobs { Record, PassOn };

    explicit ScriptedPrinting(Jobs jobs = Jobs::Record);
    ~ScriptedPrinting();
    ScriptedPrinting(const ScriptedPrinting&) = delete;
    ScriptedPrinting& operator=(const ScriptedPrinting&) = delete;

    // Answers of the next printer dialogs, in order.
    void answerCopies(int copies);
    void answerCancel();
    // The dialog fails: `message` is shown as the failure and nothing is printed.
    void answerFailure(const QString& message);
    // Recorded job number `job` (from 1, counted over this object's life) fails as it starts,
    // showing `message`.
    void failJob(int job, const QString& message) { jobFailures_[job] = message; }

    // Every printer dialog asked for, in order.
    const std::vector<PrintRequest>& dialogs() const { return dialogs_; }
    // The recorded jobs, in order.
    const std::vector<std::shared_ptr<RecorderSurface>>& jobs() const { return jobs_; }
    int jobCount() const { return static_cast<int>(jobs_.size()); }
    // Job n, from 1; a job must exist (check jobCount() first).
    const RecorderSurface& job(int n) const { return *jobs_.at(static_cast<std::size_t>(n - 1)); }

private:
    struct Answer {
        PrintChoice choice;
        QString failure;
    };

    std::deque<Answer> script_;
    std::vector<PrintRequest> dialogs_;
    std::vector<std::shared_ptr<RecorderSurface>> jobs_;
    std::map<int, QString> jobFailures_;
    PrinterChooser previousChooser_;
    PrintJobFactory previousFactory_;
    bool ownFactory_ = true;
};

} // namespace tarvex
