#pragma once
// "Znajdź krótko wyświetlany napis": the longest display time the fast-subtitle finder
// stops at, in seconds and frames, and whether that time is per 30 characters of text.

#include "mainwindow/dialogs/findertimedialog.h"

class QCheckBox;

class TFormPytanie10ZnajdzSzybkiNapis : public FinderTimeDialog {
    Q_OBJECT
public:
    static constexpr int HelpTopic = 209;

    explicit TFormPytanie10ZnajdzSzybkiNapis(QWidget* parent = nullptr, TAppInfo* appInfo = nullptr);

    QCheckBox* CheckBoxNa30; // the time is per 30 characters (ticked at creation)
};
