#include "apropos.h"

#include "Version.h"

#include <QtCore/QUrl>
#include <QtGui/QDesktopServices>

#include <functional>

TFormPropos *FormPropos = nullptr;

void TFormPropos::ReadLayout() {
    setupUi(this);
    Label3->OnClick = std::bind_front(&TFormPropos::Label3Click, this);
}

// The desktop opens the address in the user's browser; if it cannot, the
// window stays as it is and says nothing.
void TFormPropos::Label3Click(QObject *) {
    // The address may be written as people write it (www.example.org): Qt reads
    // that as a web address. The build takes nothing else for it (a path or
    // another scheme would be opened as a file or handed to its program).
    QDesktopServices::openUrl(QUrl::fromUserInput(QString::fromUtf8(Version::MakerAddress)));
}
