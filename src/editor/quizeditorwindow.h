#pragma once

#include "editor/gamefiledocument.h"
#include "shell/commondlgs.h"
#include "shell/editorframe.h"

#include <array>
#include <functional>
#include <memory>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;

// "QuizEditor", the games editor: one question of the list at a time in five
// text boxes with its grade, the counts per grade, the navigation buttons, the
// character palettes and the File, Edit, View and Help menus of the editor
// frame. Each event calls one operation of its GameFileDocument; the window
// then shows what the document holds. The document's questions to the user
// go through the frame.
class QuizEditorWindow final : public EditorFrame, private EditorDialogs
{
    Q_OBJECT
public:
    QuizEditorWindow(SharedState &state, SharedDialogs &dialogs, QWidget *parent = nullptr);
    ~QuizEditorWindow() override;

    GameFileDocument &document() { return m_document; }

    // Back to the games menu: receives this window, for the menu to take its
    // place. Until it is set "Back to games" is disabled.
    void connectGames(std::function<void(QWidget *editor)> show);
    // The start-up timer: the games menu starts it when it shows the editor;
    // it resets the editor to a new, empty list.
    void startTimer1();

    // The window's commands, as its buttons, menus and keys run them.
    void clickOk() override;
    void clickNewQuestion() override;
    void clickDelete() override;
    void chooseGrade(int grade); // 1 Easy, 2 Medium, 3 Difficult
    void newList();
    void openFile();
    void closeList();
    void save() override;
    void saveAs() override;
    void insertFile() override;
    void chooseFont() override;
    void backToGames();

    QLabel *fileNameBox = nullptr;                                 // FileNameBox
    QLabel *questionNumber = nullptr;                              // QuestionNumber
    QPushButton *fontButton = nullptr;                             // ComFont
    std::array<QLineEdit *, GameFileDocument::kBoxes> textBoxes{}; // Text1(0) to Text1(4)
    std::array<QRadioButton *, 3> gradeOptions{};                  // Options(1) to Options(3)
    QWidget *picture1 = nullptr;                                   // Picture1
    std::array<QLabel *, 3> addUp{};                               // AddUp(1) to AddUp(3)
    QTimer *timer1 = nullptr;

private:
    void buildForm();
    void buildCounts();
    void onTimer1();
    void onBoxChanged(int box, const QString &text);
    void applyDisplayFont();

    // The frame's hooks.
    void showDocument() override;
    void focusQuestion() override;
    bool mayLeave() override;
    void showUndone() override;
    void setPaletteTarget(int box) override;
    int lastBox() const override;
    Listing listing() const override;
    bool mayPrint() const override;
    bool mayExport() const override;
    ExchangeSide exchangeSide() const override { return ExchangeSide::Games; }
    QString exchangeFolder() const override;
    ImportReport previewImport(const ImportRead &read, Category level, bool replace) const override;
    void takeImport(const ImportRead &read, Category level, bool replace) override;
    QList<ImportedQuestion> exportQuestionList(const QString &name) const override;
    QString exportName() const override;

    // EditorDialogs: how the document asks the user.
    EditorAnswer saveQuestion() override;
    bool confirmDelete() override;
    EditorAnswer replaceQuestion() override;
    QString openPath(const QString &title, const QString &folder) override;
    QString savePath(const QString &folder) override;
    void tell(const QString &text) override;
    ChangedFileAnswer askChangedFile(const QString &fileName) override;

    GameFileDocument m_document;
    CommonDlgs m_fontDialog;
    QButtonGroup *m_gradeGroup = nullptr;
    std::function<void(QWidget *)> m_showGames;
    // The display font the boxes stand for: taken by them when a file is
    // opened or a font chosen (a new list keeps their first look).
    DisplayFont m_boxesFont;
};
