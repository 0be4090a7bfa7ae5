#include "Translations.h"

#include "Version.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QLibraryInfo>
#include <QtCore/QLocale>
#include <QtCore/QStringList>
#include <QtCore/QTranslator>

namespace {
// The program's catalogues are compiled in; Qt's own (the standard buttons of
// the error box) are the system's, or compiled in where Qt has no system copy
// (the static Windows program).
const QString OwnCatalogues = QStringLiteral(":/translations");
const QString CatalogueStem = QString::fromLatin1(Version::ProgramName) + QLatin1Char('_');

bool IsSourceLanguage(const QString &Language) {
    // C and POSIX are the absence of a language: the texts stay as written.
    return Language == QLatin1String("fr") || Language.startsWith(QLatin1String("fr_")) ||
           Language == QLatin1String("C") || Language == QLatin1String("POSIX");
}

// "de-DE" as Qt lists the desktop's languages, "de_DE" as a user types it:
// catalogues are named the second way.
QString CatalogueName(QString Language) {
    Language.replace(QLatin1Char('-'), QLatin1Char('_'));
    return Language.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
}

// The catalogue for Language itself, or for its language without the region
// ("pt_PT" finds "pt", "de_AT" finds "de"), as Qt's loader looks for them.
bool LoadOwnCatalogue(QTranslator &Catalogue, const QString &Language) {
    return Catalogue.load(CatalogueStem + Language, OwnCatalogues);
}

void InstallQtCatalogue(const QString &Language) {
    auto *QtCatalogue = new QTranslator(QCoreApplication::instance());
    const QString Name = QStringLiteral("qtbase_") + Language;
    if (QtCatalogue->load(Name, OwnCatalogues) ||
        QtCatalogue->load(Name, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(QtCatalogue);
    else
        delete QtCatalogue;
}

QStringList WantedLanguages(const QString &Requested) {
    if (!Requested.isEmpty())
        return {Requested};
    return QLocale::system().uiLanguages();
}
} // namespace

void InstallTranslations(const QString &Requested) {
    for (const QString &Wanted : WantedLanguages(Requested)) {
        const QString Language = CatalogueName(Wanted);
        if (IsSourceLanguage(Language))
            return;
        auto *Catalogue = new QTranslator(QCoreApplication::instance());
        if (LoadOwnCatalogue(*Catalogue, Language)) {
            QCoreApplication::installTranslator(Catalogue);
            InstallQtCatalogue(Language);
            return;
        }
        delete Catalogue;
    }
}
