#pragma once

#include <QDialog>

namespace rechnomat::ui {

class TButton;
class TLabel;

// The About dialog: the program's title and version, and who made it.
// Modal; centred on the screen the first time, then where it was closed.
class TForm2 : public QDialog {
public:
    explicit TForm2(QWidget* mainWindow);

    TLabel* Label1 = nullptr;
    TLabel* Label2 = nullptr;
    TLabel* Label3 = nullptr;
    TLabel* Label4 = nullptr;
    TLabel* Label5 = nullptr;
    TLabel* Label6 = nullptr;
    TLabel* Label7 = nullptr;
    TLabel* Label8 = nullptr;
    TLabel* Label9 = nullptr;
    TLabel* Label10 = nullptr;
    TLabel* Label11 = nullptr;
    TLabel* Label12 = nullptr;
    TLabel* Label13 = nullptr;
    TButton* Button1 = nullptr;
    TLabel* Label14 = nullptr;
    TLabel* Label15 = nullptr;
    TLabel* Label16 = nullptr;
    TLabel* Label17 = nullptr;
    TLabel* Label18 = nullptr;

    void Button1Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void SetSpokenTexts();

    bool placed_ = false;
};

}  // namespace rechnomat::ui
