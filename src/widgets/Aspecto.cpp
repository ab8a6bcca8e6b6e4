/*
 * Sets the look and language that the whole application shares, and hands out its built-in icons.
 * The start-up function needs a QApplication that already exists: it sets title, icon, style,
 * palette and font, and then the Spanish locale and Qt's own translated texts. The icon function
 * keeps what it has read in a static table without a lock, so it belongs to the GUI thread, as
 * pixmaps do.
 */
#include "widgets/Aspecto.h"

#include "platform/os/Archivos.h"
#include "platform/report/Tipografia.h"
#include "services/EstadoAplicacion.h"

#include <QApplication>
#include <QHash>
#include <QImageReader>
#include <QLibraryInfo>
#include <QPalette>
#include <QTranslator>

namespace ostrane {
namespace {

QPalette PaletaClara() {
    QPalette paleta(QColor(0xF0, 0xF1, 0xF3), QColor(0xF3, 0xF4, 0xF6));
    paleta.setColor(QPalette::AlternateBase, QColor(0xF4, 0xF7, 0xFA));
    paleta.setColor(QPalette::Highlight, QColor(0x2F, 0x6F, 0xAD));
    paleta.setColor(QPalette::HighlightedText, Qt::white);
    paleta.setColor(QPalette::PlaceholderText, Qt::gray);
    // A disabled box takes the window's colour, so that it no longer looks like one to write in.
    paleta.setColor(QPalette::Disabled, QPalette::Base, paleta.color(QPalette::Window));
    for (const auto papel : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        paleta.setColor(QPalette::Disabled, papel, QColor(0x90, 0x94, 0x99));
    return paleta;
}

} // namespace

void PrepararAspecto(QApplication& aplicacion, const QString& carpetaPrograma) {
    QApplication::setApplicationName(TituloAplicacion);
    QApplication::setWindowIcon(IconoPropio("ostrane"));
    QApplication::setStyle("Fusion");
    QApplication::setPalette(PaletaClara());

    QApplication::setFont(
        QFont(CargarFuente(ResolverRuta("Tahoma.ttf", carpetaPrograma), "Liberation Sans"), 10));

    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    // The application owns the translator. When the Spanish texts cannot be loaded, Qt's own stay
    // untranslated and the program goes on.
    auto* traductor = new QTranslator(&aplicacion);
    if (traductor->load("qtbase_es", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(traductor);
}

QIcon IconoPropio(const QString& nombre) {
    // Each is read once: the program's own is both the windows' icon and the main window's picture.
    static QHash<QString, QIcon> leidos;
    if (const auto leido = leidos.constFind(nombre); leido != leidos.cend())
        return *leido;
    // A name without an image gives an empty icon, which is kept like the others.
    QImageReader lector(":/iconos/" + nombre + ".png", "png");
    lector.setAutoDetectImageFormat(false); // guessing would load every image plug-in as the program starts
    return leidos[nombre] = QPixmap::fromImage(lector.read());
}

} // namespace ostrane
