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
    // The address may be written as people write it (www.example.org): it is read
    // as a web address, never as a local file or a command.
    QDesktopServices::openUrl(QUrl::fromUserInput(QString::fromUtf8(Version::MakerAddress)));
}
