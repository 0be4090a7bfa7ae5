#include "f80.h"

#include "Pictures.h"
#include "apropos.h"
#include "platform/application/Application.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>

#include <functional>

TfmDe *fmDe = nullptr;

namespace {
// A screen reader tells the dice apart by name: by number when two share
// Panel1, by panel when each panel has its own.
void NameDiceForMode(TfmDe &Form) {
    const bool Paired = Form.RxDice2->Visible();
    const bool Separate = Form.Panel2->Visible();
    Form.RxDice1->SetAccessibleName(Paired     ? TfmDe::tr("Dé 1")
                                    : Separate ? TfmDe::tr("Dé du panneau de droite")
                                               : TfmDe::tr("Dé"));
    Form.RxDice2->SetAccessibleName(TfmDe::tr("Dé 2"));
    Form.RxDice3->SetAccessibleName(TfmDe::tr("Dé du panneau de gauche"));
}
} // namespace

// The layout's controls and the handlers of their events.
void TfmDe::ReadLayout() {
    InstallZoomedPictures();
    setupUi(this);
    LoneDiceLeft = RxDice1->Left();
    OnCreate = std::bind_front(&TfmDe::FormCreate, this);
    RxDice1->OnClick = std::bind_front(&TfmDe::RxDice1Click, this);
    RxDice2->OnClick = std::bind_front(&TfmDe::RxDice2Click, this);
    RxDice3->OnClick = std::bind_front(&TfmDe::RxDice3Click, this);
    imClose->OnClick = std::bind_front(&TfmDe::imCloseClick, this);
    imHelp->OnClick = std::bind_front(&TfmDe::imHelpClick, this);
    im1d->OnClick = std::bind_front(&TfmDe::im1dClick, this);
    im2de->OnClick = std::bind_front(&TfmDe::im2deClick, this);
    im2ds->OnClick = std::bind_front(&TfmDe::im2dsClick, this);
    Panel1->OnMouseDown = std::bind_front(&TfmDe::Panel1MouseDown, this);
    Shape1->OnMouseDown = std::bind_front(&TfmDe::Shape1MouseDown, this);
    Panel2->OnMouseDown = std::bind_front(&TfmDe::Panel2MouseDown, this);
    Shape2->OnMouseDown = std::bind_front(&TfmDe::Shape2MouseDown, this);
}

// The primary screen is read here to put Panel1 against its right edge and
// Panel2 at its left, wherever it lies on the desktop; when the screens later
// change, the layer keeps the panels on them.
void TfmDe::FormCreate(QObject *) {
    const QRect Screen = QGuiApplication::primaryScreen()->geometry();
    fmDe->SetTop(Screen.top());
    fmDe->SetLeft(Screen.left());
    fmDe->SetWidth(Screen.width());
    fmDe->SetHeight(Screen.height());
    Panel1->SetLeft(Screen.width() - Panel1->Width());
    Panel2->SetVisible(false);
    RxDice2->SetVisible(false);
    NameDiceForMode(*this);
}

// RxDice1 and RxDice2 always go together, from RxDice1's state, even while
// RxDice2 is hidden.
void TfmDe::RxDice1Click(QObject *) {
    TogglePanel1Dice();
}

void TfmDe::RxDice2Click(QObject *) {
    TogglePanel1Dice();
}

void TfmDe::TogglePanel1Dice() {
    const bool Rolling = !RxDice1->Rotate();
    RxDice1->SetRotate(Rolling);
    RxDice2->SetRotate(Rolling);
}

void TfmDe::RxDice3Click(QObject *) {
    RxDice3->SetRotate(!RxDice3->Rotate());
}

void TfmDe::im1dClick(QObject *) {
    Panel2->SetVisible(false);
    RxDice1->SetLeft(LoneDiceLeft);
    RxDice2->SetVisible(false);
    StopAllDice();
    NameDiceForMode(*this);
}

void TfmDe::im2deClick(QObject *) {
    Panel2->SetVisible(false);
    RxDice1->SetLeft(PairedDiceLeft());
    RxDice2->SetVisible(true);
    StopAllDice();
    NameDiceForMode(*this);
}

void TfmDe::im2dsClick(QObject *) {
    RxDice1->SetLeft(LoneDiceLeft);
    RxDice2->SetVisible(false);
    Panel2->SetVisible(true);
    StopAllDice();
    NameDiceForMode(*this);
}

// Side by side, the two dice leave equal margins: on the left, between them
// and on the right.
int TfmDe::PairedDiceLeft() const {
    return (Panel1->Width() - RxDice1->Width() - RxDice2->Width()) / 3;
}

void TfmDe::StopAllDice() {
    RxDice1->SetRotate(false);
    RxDice2->SetRotate(false);
    RxDice3->SetRotate(false);
}

void TfmDe::imCloseClick(QObject *) {
    Application->Terminate();
}

void TfmDe::imHelpClick(QObject *) {
    FormPropos->Show();
}

// A press of any button, or a finger, on a panel or its grip bar drags the
// panel until that pointer is released; other pointers go on meanwhile.
void TfmDe::Shape2MouseDown(QObject *, TMouseButton, TShiftState, int, int) {
    MovePanel(Panel2);
}

void TfmDe::Panel2MouseDown(QObject *, TMouseButton, TShiftState, int, int) {
    MovePanel(Panel2);
}

void TfmDe::Shape1MouseDown(QObject *, TMouseButton, TShiftState, int, int) {
    MovePanel(Panel1);
}

void TfmDe::Panel1MouseDown(QObject *, TMouseButton, TShiftState, int, int) {
    MovePanel(Panel1);
}

void TfmDe::MovePanel(TPanel *Panel) {
    Panel->DragMove();
}
