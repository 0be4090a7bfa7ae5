#include "apropos.h"

#include "Version.h"

#include <QtCore/QUrl>
#include <QtGui/QDesktopServices>

#include <algorithm>
#include <functional>

TFormPropos *FormPropos = nullptr;

namespace {
// How far inside the red frame the texts end at the least: the address's
// margin in the French layout.
constexpr int TextMargin = 8;
} // namespace

void TFormPropos::ReadLayout() {
    setupUi(this);
    Label3->OnClick = std::bind_front(&TFormPropos::Label3Click, this);
    WidenForLongerTexts();
}

// Another language's texts may run longer than the French ones the layout was
// drawn for: the window and its frame grow to the right to hold them, so no
// line crosses the frame or is cut off at the window's edge. French keeps the
// layout's size.
void TFormPropos::WidenForLongerTexts() {
    int TextsRight = 0;
    for (const TLabel *Text : findChildren<TLabel *>())
        TextsRight = std::max(TextsRight, Text->Left() + Text->TextSize().width());
    const int Excess = TextsRight + TextMargin - (Shape1->Left() + Shape1->Width());
    if (Excess <= 0)
        return;
    SetClientWidth(ClientWidth() + Excess);
    Shape1->SetWidth(Shape1->Width() + Excess);
}

// The desktop opens the address in the user's browser; if it cannot, the
// window stays as it is and says nothing.
void TFormPropos::Label3Click(QObject *) {
    // The address may be written as people write it (www.example.org): Qt reads
    // that as a web address. The build takes nothing else for it (a path or
    // another scheme would be opened as a file or handed to its program).
    QDesktopServices::openUrl(QUrl::fromUserInput(QString::fromUtf8(Version::MakerAddress)));
}
