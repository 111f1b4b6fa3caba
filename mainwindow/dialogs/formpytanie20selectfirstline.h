#pragma once
// "Łączenie napisów - wybór aktualnego dialogu filmu": when a second subtitle file is
// merged, the user picks the line of that file at which the movie's dialogue stands. A
// notice tells, when the current subtitles were re-timed, that the merged lines get the
// same re-timing, with a box to leave it out.

#include "mainwindow/dialogs/operationdialog.h"

class QCheckBox;
class QLabel;
class QListWidget;
class QWidget;

class TFormPytanie20SelectFirstLine : public OperationDialog {
    Q_OBJECT
public:
    static constexpr int HelpTopic = 132;

    explicit TFormPytanie20SelectFirstLine(QWidget* parent = nullptr, TAppInfo* appInfo = nullptr);

    QLabel* LabelInfo;        // the title strip
    QWidget* PanelFPSInfo;    // the re-timing notice
    QLabel* ImageDesc;
    QLabel* LabelDesc;
    QCheckBox* CheckBoxIgnore; // do not carry the re-timing over
    QListWidget* ListBoxSubs;  // the lines of the file to be merged

    // The opener's filling: the notice shows exactly when the current subtitles were
    // re-timed since they were opened; the list holds the lines, the first selected.
    void Fill(const QStringList& lines, bool retimed);

    // The index of the chosen line (-1 for none) and whether the re-timing is left out.
    int SelectedLine() const;
    bool IgnoreRetiming() const;

    // A double click on the list acts as OK when OK is enabled.
    void ListBoxSubsDblClick();

protected:
    void FormShow() override;
};
