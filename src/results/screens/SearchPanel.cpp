#include "results/screens/SearchPanel.h"

#include "analysis/screens/PrPV.h"
#include "analysis/screens/Report.h"
#include "platform/Dialogs.h"
#include "platform/FileNames.h"
#include "platform/Messages.h"
#include "platform/ProgramFolder.h"
#include "platform/ui/PictureBox.h"
#include "results/DataFolder.h"
#include "results/SearchListing.h"
#include "results/StrikeRateSearch.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <optional>

namespace tarvex {
namespace {

const QString kNeedCriterion = QStringLiteral("Choose at least one criterion");

} // namespace

void SearchPanel::addHooks(PrPVHooks& hooks)
{
    // The hooks keep copies of the panel, which holds only references to the shared state.
    hooks.formLoad = [panel = *this](PrPV& s) mutable { panel.formLoad(s); };
    hooks.fillquerylists = [panel = *this](PrPV& s) mutable { panel.fillquerylists(s); };
    hooks.resetAll = [panel = *this](PrPV& s) mutable { panel.resetquerylists(s); };
    hooks.showStrikeRate = [panel = *this](PrPV& s) mutable { return panel.showStrikeRate(s); };
}

void SearchPanel::loadRaceTypes(PrPV& screen, const RaceTypes& types)
{
    QComboBox* names = screen.criteriaList(Criterion::RaceType);
    QComboBox* codes = screen.raceTypeCodes();
    names->clear();
    codes->clear();
    names->addItem(kNoCriterion);
    codes->addItem(kNoCriterion);
    names->addItems(types.names);
    codes->addItems(types.codes);
    if (!types.error.isEmpty())
        reportFileFailure(raceTypeListPath(results_.resultbase), QStringLiteral("read"), types.error);
}

void SearchPanel::formLoad(PrPV& screen)
{
    if (race_.resultfile.isEmpty())
        finddatafile(race_, results_);
    loadRaceTypes(screen, readRaceTypeList(results_.resultbase));
    if (screen.criteriaList(Criterion::RaceType)->count() <= 2) {
        screen.noDataLabel()->show();
        race_.resultfile.clear();
    }
}

void SearchPanel::fillquerylists(PrPV& screen)
{
    for (const CriterionList& list : searchCriteria()) {
        if (list.criterion == Criterion::RaceType)
            continue;
        QComboBox* combo = screen.criteriaList(list.criterion);
        combo->addItem(kNoCriterion);
        for (const CriterionEntry& entry : list.entries)
            combo->addItem(entry.text);
    }
    resetquerylists(screen);
}

void SearchPanel::resetquerylists(PrPV& screen)
{
    results_.tally.clear();
    for (int k = 1; k <= Criterion::Count; ++k)
        screen.criteriaList(k)->setCurrentIndex(0);
}

bool SearchPanel::chooseResultsFile(PrPV& screen)
{
    const QString venue = race_.raceDetails().venue;
    const QString folder = dataFolder();
    QDir().mkpath(folder);
    for (;;) {
        OpenFileRequest request;
        request.title = QStringLiteral("Current track: ") + venue + QStringLiteral(". Select data file.");
        request.folder = folder;
        request.filter = QStringLiteral("Tarvex* horse form data files(*.TXD)|*.TXD");
        const std::optional<QString> chosen = chooseExistingFile(request);
        if (!chosen || chosen->isEmpty())
            return false;
        const QString title = QFileInfo(*chosen).fileName();
        const qsizetype dot = title.indexOf(u'.');
        const QString name = dot < 0 ? title : title.left(dot);
        // The name is the base of the track's list files in the data folder: a plain file name only.
        if (!isPlainFileNamePart(name))
            continue;
        if (name.left(4).toUpper() != venue.left(4).toUpper()) {
            const QString question = QStringLiteral("You are looking at ") + venue.trimmed()
                + QStringLiteral("\rYou are about to open ") + name + QStringLiteral("\rProceed anyway?");
            if (showMessage(question, QStringLiteral("Tarvex*  for Horses"), MsgButtons::YesNo, MsgIcon::Question,
                            MsgAnswer::No)
                != MsgAnswer::Yes)
                continue;
        }
        results_.resultbase = folder + name;
        race_.resultfile = *chosen;
        loadRaceTypes(screen, readRaceTypeList(results_.resultbase));
        // After the reload no race type is chosen.
        screen.criteriaList(Criterion::RaceType)->setCurrentIndex(-1);
        screen.raceTypeCodes()->setCurrentIndex(-1);
        return true;
    }
}

bool SearchPanel::showStrikeRate(PrPV& screen)
{
    results_.reportkind = ReportKind::SearchResults;
    rating_.searchdone = true;
    results_.tally.clear();

    // checklistdata: the chosen criteria in the search's order, applied together in one read of the
    // results file. The file is asked for at the first chosen criterion when none is known.
    StrikeRateSearch search(results_);
    for (const CriterionList& list : searchCriteria()) {
        QComboBox* combo = screen.criteriaList(list.criterion);
        const int p = combo->currentIndex();
        if (p <= 0)
            continue;
        CriterionEntry entry;
        if (list.criterion == Criterion::RaceType) {
            screen.raceTypeCodes()->setCurrentIndex(p);
            entry = raceTypeEntry(p, combo->currentText(), screen.raceTypeCodes()->currentText());
        } else {
            if (p > static_cast<int>(list.entries.size()))
                continue;
            entry = list.entries[static_cast<std::size_t>(p - 1)];
        }
        const bool first = search.empty();
        search.add(list, p, combo->currentText(), entry);
        // Cancel in the dialog ends the whole search: nothing is listed.
        if (first && race_.resultfile.trimmed().isEmpty() && !chooseResultsFile(screen))
            return false;
    }
    if (search.empty()) {
        showMessage(kNeedCriterion, kProductTitle, MsgButtons::Ok, MsgIcon::Information);
        return false;
    }
    // A missing results file is a file without records: the first criterion finds no match.
    ResultsFile file(race_.resultfile);
    if (!file.open() && !file.missing()) {
        reportFileFailure(file.path(), QStringLiteral("read"), file.errorString());
        return false;
    }
    // A cut or damaged file is named once; its whole records are searched.
    showFileWarning(file.leftoverWarning());
    if (!search.run(file)) {
        if (search.readFailed()) {
            reportFileFailure(file.path(), QStringLiteral("read"), file.errorString());
            return false;
        }
        const CriterionList& failed = *search.failed();
        showMessage(QStringLiteral("There was no match for: ") + results_.row(1).label(failed.criterion).trimmed(),
                    kProductTitle, MsgButtons::Ok, MsgIcon::Information);
        screen.criteriaList(failed.criterion)->setFocus(Qt::OtherFocusReason);
        return false;
    }

    // showquery: the tally of what passed, listed on the report view.
    search.tallyInto(results_.row(1));
    Report view(race_, results_, &screen);
    view.setSearchFileButtonsVisible(true);
    view.setRaceCaption();
    drawSearchListing(view.picture().surface(), results_);
    view.showModal();
    return true;
}

} // namespace tarvex
