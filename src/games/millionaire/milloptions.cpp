/*
 * Builds the Millionaire options dialog and moves settings between its controls and the shared run
 * settings: load() copies RunSettings into the boxes and options, and keep() copies them back.
 * Each lifeline box is enabled only while "Lifelines" is ticked. The survey and expert frames are
 * enabled only while "Lifelines" and their own lifeline box are both ticked. enableFrames() is the
 * one place that decides the frames, and load() and both click handlers call it.
 */
#include "games/millionaire/milloptions.h"

#include "shell/sharedstate.h"
#include "widgets/uikit.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

namespace {

const QString Verdana = QStringLiteral("Verdana");

// Makes a named check box on the dialog at the given left, top and width; every box shares the
// same height.
QCheckBox *makeCheck(QWidget *parent, const QString &name, const QString &text, int left, int top, int width)
{
    auto *box = new QCheckBox(text, parent);
    box->setObjectName(name);
    placeTw(box, left, top, width, 375);
    return box;
}

// Options share one top and height within their frame, so only their left and width differ.
QRadioButton *makeOption(QWidget *frame, const QString &name, const QString &text, int left, int width)
{
    auto *option = new QRadioButton(text, frame);
    option->setObjectName(name);
    placeTw(option, left, 450, width, 375);
    return option;
}

} // namespace

MillOptionsDialog::MillOptionsDialog(SharedState &state, QWidget *owner)
    : GameOptionsDialog(state, owner, QStringLiteral("MillOptions"), tr("Millionaire Options"), 7935, 4635)
{
    lifelinesBox = makeCheck(this, QStringLiteral("Check1"), tr("Lifelines"), 240, 240, 1815);
    const char *lifelineTexts[3] = {QT_TR_NOOP("Do a survey"), QT_TR_NOOP("Ask the expert"),
                                    QT_TR_NOOP(" Cut the odds")};
    const int lifelineTops[3] = {960, 1680, 2400};
    const int lifelineWidths[3] = {2175, 2535, 2295};
    // Index i ties Check2(i) to lifelineOffered[i] in load() and keep(); boxes 0 and 1 also govern
    // the survey and expert frames.
    for (size_t i = 0; i < 3; ++i)
        lifelineBoxes[i] = makeCheck(this, QStringLiteral("Check2(%1)").arg(i), tr(lifelineTexts[i]), 240,
                                     lifelineTops[i], lifelineWidths[i]);

    surveyFrame = new QGroupBox(tr("Who will do the survey?"), this);
    surveyFrame->setObjectName(QStringLiteral("Frame1"));
    placeTw(surveyFrame, 3000, 720, 4695, 975);
    surveyComputer = makeOption(surveyFrame, QStringLiteral("Option1"), tr("The computer"), 120, 2535);
    surveyOurselves = makeOption(surveyFrame, QStringLiteral("Option2"), tr("Ourselves"), 2760, 1815);

    expertFrame = new QGroupBox(tr("Who is the expert?"), this);
    expertFrame->setObjectName(QStringLiteral("Frame2"));
    placeTw(expertFrame, 3000, 1680, 4695, 975);
    expertComputer = makeOption(expertFrame, QStringLiteral("Option3"), tr("The computer"), 120, 2535);
    expertOneOfUs = makeOption(expertFrame, QStringLiteral("Option4"), tr("One of us"), 2760, 1815);

    bestScoreBox = makeCheck(this, QStringLiteral("Check3"), tr("Show best score"), 240, 3120, 2895);
    addSoundBox(this, QStringLiteral("Check4"), 240, 3840, 1815, 375);
    addOkCancel(3480, 5880, 3720, true);

    // clicked is emitted only for the user's clicks, not for setChecked, so load() sets the
    // enabled states itself.
    connect(lifelinesBox, &QCheckBox::clicked, this, [this] { onLifelinesClicked(); });
    for (QCheckBox *box : lifelineBoxes)
        connect(box, &QCheckBox::clicked, this, [this] { onLifelineBoxClicked(); });
}

void MillOptionsDialog::load()
{
    const RunSettings &run = m_state.run;
    // The boxes always show the settings, so that clearing "Lifelines" and
    // ticking it again later brings back the lifelines chosen before.
    for (size_t i = 0; i < 3; ++i)
        lifelineBoxes[i]->setChecked(run.lifelineOffered[i]);
    (run.surveyByComputer ? surveyComputer : surveyOurselves)->setChecked(true);
    (run.expertIsComputer ? expertComputer : expertOneOfUs)->setChecked(true);
    // The master box is set after the lifeline boxes, so the enabling below and enableFrames()
    // read the loaded state.
    lifelinesBox->setChecked(run.lifelinesOn);
    for (QCheckBox *box : lifelineBoxes)
        box->setEnabled(run.lifelinesOn);
    enableFrames();
    bestScoreBox->setChecked(run.showBestScore);
}

void MillOptionsDialog::enableFrames()
{
    const bool on = lifelinesBox->isChecked();
    // Example: with Lifelines and "Do a survey" ticked and "Ask the expert" clear, the survey
    // frame is enabled and the expert frame is not.
    surveyFrame->setEnabled(on && lifelineBoxes[0]->isChecked());
    expertFrame->setEnabled(on && lifelineBoxes[1]->isChecked());
}

void MillOptionsDialog::onLifelinesClicked()
{
    for (QCheckBox *box : lifelineBoxes)
        box->setEnabled(lifelinesBox->isChecked());
    enableFrames();
}

void MillOptionsDialog::onLifelineBoxClicked()
{
    enableFrames();
}

void MillOptionsDialog::keep()
{
    RunSettings &run = m_state.run;
    // With Lifelines cleared only lifelinesOn changes; the lifeline choices and the survey and
    // expert answers keep their stored values.
    if (lifelinesBox->isChecked()) {
        run.lifelinesOn = true;
        for (size_t i = 0; i < 3; ++i)
            run.lifelineOffered[i] = lifelineBoxes[i]->isChecked();
        run.surveyByComputer = surveyComputer->isChecked();
        run.expertIsComputer = expertComputer->isChecked();
    } else {
        run.lifelinesOn = false;
    }
    // Kept whether or not lifelines are on.
    run.showBestScore = bestScoreBox->isChecked();
}
