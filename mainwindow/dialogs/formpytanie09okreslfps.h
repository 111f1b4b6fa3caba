#pragma once
// "Domyślna wartość współczynnika FPS": the frame rate in use. Opened when a command needs
// a rate and none is known (with the explanation why) and by the default frame-rate
// command (without it). The rate known for the movie shows in a link label that a click
// takes over.

#include "mainwindow/dialogs/operationdialog.h"

class LinkLabel;
class QComboBox;
class QGroupBox;
class QLabel;

class TFormPytanie09OkreslFPS : public OperationDialog {
    Q_OBJECT
public:
    static constexpr int HelpTopic = 515;

    explicit TFormPytanie09OkreslFPS(QWidget* parent = nullptr, TAppInfo* appInfo = nullptr);

    QLabel* ImageDesc;      // the warning icon
    QLabel* LabelDesc;      // why a rate must be given first
    QGroupBox* GroupBox1;
    LinkLabel* LabelFPS;    // the rate known for the movie
    QGroupBox* GroupBox2;
    QComboBox* ComboBoxFps; // the rate to use

    // Lays the dialog out with or without the explanation.
    void ShowExplanation(bool show);
    // The rate typed, read leniently ("25fps" reads 25).
    double Rate() const;

    // The label's rate into the box, unless it is not known.
    void LabelFpsClick();

protected:
    void FormShow() override;
    // The next showing starts from the layout with the explanation.
    void FormClose() override;
    // The rate must be above 0.
    bool CheckValues() override;
};
