#include "reports/Consejos.h"

#include "platform/os/Borrado.h"
#include "platform/os/Cerrojo.h"
#include "platform/os/Escritura.h"
#include "reports/Formularios.h"
#include "services/Pdf.h"

#include <QTemporaryDir>

namespace ostrane {

namespace {

/// The folder of one press, in Temp, marked in use for as long as the press lasts. It is made under a name
/// that no clean-up takes and given its own only once marked, so that a clean-up that finds it unmarked
/// knows that its press is dead. Removed with all that it holds when the object ends, before the mark is
/// given up.
class TallerDeConsejos {
public:
    explicit TallerDeConsejos(const QString& temporal) {
        CrearCarpeta(temporal);
        QTemporaryDir nueva(temporal + "/.nuevo-" + PrefijoTallerDeConsejos + "XXXXXX");
        if (!nueva.isValid())
            return;
        const QString suya = temporal + '/' + PrefijoTallerDeConsejos + nueva.path().right(6);
        marca_ = Cerrojo::Tomar(nueva.path() + '/' + MarcaTallerEnUso);
        if (!marca_ || !RenombrarSinReemplazar(nueva.path(), suya)) {
            marca_.reset();
            return;
        }
        nueva.setAutoRemove(false);
        ruta_ = suya;
    }
    TallerDeConsejos(const TallerDeConsejos&) = delete;
    TallerDeConsejos& operator=(const TallerDeConsejos&) = delete;
    ~TallerDeConsejos() {
        if (!ruta_.isEmpty())
            BorrarCarpetaEntera(ruta_);
    }
    /// "" when it could not be made.
    const QString& Ruta() const { return ruta_; }

private:
    std::optional<Cerrojo> marca_;
    QString ruta_;
};

} // namespace

void MostrarConsejos(Entorno& entorno, TrabajoImpresion& trabajo) {
    const QString temporal = entorno.Aplicacion.Ruta("Temp");
    const QString nombre = "Instrucciones.pdf";
    // The pages are made and merged in a folder of this press's own, so that another copy of the program that
    // does the same at the same time finds none of them; the document then takes its place in one step.
    std::optional<TallerDeConsejos> taller;
    Intentar([&] { taller.emplace(temporal); });
    const QString carpeta = taller ? taller->Ruta() : QString();

    trabajo.ListaPdf.clear();
    trabajo.NumTotalPaginas = static_cast<int>(InstruccionesInforme.size());
    trabajo.NumPagina = 0;
    for (const FormularioInforme& pagina : InstruccionesInforme) {
        ++trabajo.NumPagina;
        if (!carpeta.isEmpty())
            Intentar(
                [&] { pagina.ImprimirReport(entorno, trabajo, {}, 1, carpeta); }); // the merge then fails
        trabajo.ListaPdf << pagina.RutaPdf(trabajo, {}, carpeta);
    }

    const QString documento = temporal + '/' + nombre;
    if (!carpeta.isEmpty() && UnirPDF(entorno.Mensajes, trabajo.ListaPdf, carpeta, carpeta + '/' + nombre) &&
        Intentar([&] { ReemplazarArchivo(temporal, nombre, LeerArchivo(carpeta + '/' + nombre)); })) {
        entorno.Aplicacion.RutaUltimoDocumento = documento;
        AbrirPDF(entorno.Aplicacion, documento);
    } else {
        entorno.Mensajes.Avisar(Icono::Critico, "Error", ErroresEnElProceso);
    }
}

} // namespace ostrane
