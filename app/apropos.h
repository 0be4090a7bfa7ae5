#pragma once
#include "platform/controls/Form.h"
#include "ui_apropos.h"

// The about window: names the program and its version, its licence and rights
// holder, links to the maker's address and explains the three mode pictures.
// Closing it only hides it.
class TFormPropos : public TForm, public Ui::TFormPropos {
    Q_OBJECT

public:
    TFormPropos() = default;

    void Label3Click(QObject *Sender);

protected:
    void ReadLayout() override;

private:
    void WidenForLongerTexts();
};

extern TFormPropos *FormPropos;
