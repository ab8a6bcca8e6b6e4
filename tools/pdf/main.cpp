// rpt/pdf.exe: shows the PDF file named by its first argument.

#include "platform/os/Archivos.h"
#include "platform/pdf/DocumentoPdf.h"
#include "services/EstadoAplicacion.h"
#include "widgets/Aspecto.h"
#include "widgets/MensajesEnPantalla.h"
#include "widgets/VisorPaginas.h"

#include <QApplication>
#include <QFileInfo>

using namespace ostrane;

int main(int argc, char** argv) {
    QApplication aplicacion(argc, argv);
    PrepararAspecto(aplicacion, CarpetaDe(QApplication::applicationDirPath()));
    try {
        const QString ruta = QApplication::arguments().value(1);
        if (ruta.isEmpty())
            throw Error(Error::DatoNoValido, "Indique el archivo PDF que desea ver.");
        const DocumentoPdf documento(ruta);

        VisorPaginas::Paginas paginas{
            .Pintar = [&](int pagina, double escala) { return documento.Pintar(pagina, escala); }};
        for (int pagina = 0; pagina < documento.Paginas(); ++pagina)
            paginas.Tamanos << documento.Tamano(pagina);

        VisorPaginas visor(std::move(paginas));
        visor.setWindowTitle(QFileInfo(ruta).fileName() + " - " + TituloAplicacion);
        visor.showMaximized();
        return QApplication::exec();
    } catch (const Error& fallo) {
        MensajesEnPantalla().Avisar(Icono::Critico, TituloAplicacion, fallo.Descripcion());
        return 1;
    }
}
