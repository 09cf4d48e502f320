/*
 * Installs Qt's Japanese translation of its own texts on the first call only; every later call
 * returns at once.
 */
#include "platform/ui/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace qev {

void LoadStandardDialogTexts()
{
    static bool loaded = false;
    if (loaded)
        return;
    // Set before loading, so a translation that fails to load is not looked for again.
    loaded = true;
    // Once installed, the application object owns it; when the file is not found it is deleted
    // here.
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QStringLiteral("qtbase_ja"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

} // namespace qev
