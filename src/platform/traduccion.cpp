#include "platform/traduccion.h"

#include "platform/idioma.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QTranslator>

namespace plat {

namespace {

// The menu of a child window's frame takes its words when the frame is
// made: the frames already open are told the new words. An item is known
// by the toolkit's English word or its Spanish one.
void retraducirMarcos(const QTranslator* espanol) {
    static const char* const kItems[] = {"&Restore", "&Move", "&Size", "Mi&nimize", "Ma&ximize", "Stay on &Top",
                                         "&Close"};
    for (QWidget* w : QApplication::allWidgets()) {
        auto* marco = qobject_cast<QMdiSubWindow*>(w);
        QMenu* menu = marco ? marco->systemMenu() : nullptr;
        if (!menu) continue;
        for (QAction* a : menu->actions()) {
            for (const char* item : kItems) {
                const QString es = espanol ? espanol->translate("QMdiSubWindow", item) : QString();
                if (a->text() == QLatin1String(item) || (!es.isEmpty() && a->text() == es)) {
                    a->setText(QCoreApplication::translate("QMdiSubWindow", item));
                    break;
                }
            }
        }
    }
}

} // namespace

QString ArchivoToolkitEspanol() {
    return QDir(QLibraryInfo::path(QLibraryInfo::TranslationsPath)).filePath(QStringLiteral("qtbase_es.qm"));
}

bool IdiomaDelToolkit(QString* motivo) {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) return true;
    // One translator for the run, owned by the application; installed while
    // the program speaks Spanish.
    static QPointer<QTranslator> espanol;
    static bool instalado = false;
    if (!espanol) instalado = false;
    if (IdiomaIngles) {
        if (espanol && instalado) {
            QCoreApplication::removeTranslator(espanol);
            retraducirMarcos(espanol);
        }
        instalado = false;
        return true;
    }
    if (instalado) return true;
    if (!espanol) {
        const QString archivo = ArchivoToolkitEspanol();
        auto* t = new QTranslator(app);
        if (!t->load(archivo)) {
            delete t;
            const QString por = QFileInfo::exists(archivo)
                                    ? QStringLiteral("%1 cannot be read").arg(archivo)
                                    : QStringLiteral("%1 is missing (Debian package qt6-translations-l10n)").arg(archivo);
            if (motivo) *motivo = por;
            return false;
        }
        espanol = t;
    }
    instalado = QCoreApplication::installTranslator(espanol);
    if (instalado) retraducirMarcos(espanol);
    return instalado;
}

} // namespace plat
