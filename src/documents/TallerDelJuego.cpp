#include "documents/TallerDelJuego.h"

#include "platform/os/Archivos.h"
#include "platform/os/Borrado.h"
#include "platform/os/Error.h"
#include "platform/os/Regional.h"
#include "reports/Consejos.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cerrno>
#include <string_view>

namespace ostrane {
namespace {

constexpr const char* Prefijo = "juego-";
constexpr const char* MarcaEnUso = ".en-uso";

QString Temporal(const Entorno& entorno) {
    return entorno.Aplicacion.Ruta("Temp");
}

/// The lock file of a database's work tables, hidden beside it: ".quelix.mdb.documentos". That of the
/// project database comes first, so that two runs take them in one order.
QStringList TurnosDe(const Entorno& entorno) {
    QStringList archivos;
    for (const QString& base : {entorno.Conexiones.RutaBD, entorno.Conexiones.RutaBDDaz})
        if (!EnBlanco(base)) {
            const QFileInfo archivo(entorno.Aplicacion.Ruta(base));
            const QString turno = archivo.absolutePath() + "/." + archivo.fileName() + ".documentos";
            if (!archivos.contains(turno))
                archivos << turno;
        }
    return archivos;
}

} // namespace

std::vector<Cerrojo> EsperarTurnoDeDocumentos(const Entorno& entorno,
                                              const std::function<void()>& esperando) {
    // Tells the caller too, whose progress window says why nothing moves.
    class Avisando final : public Paciencia {
    public:
        Avisando(Paciencia* ventana, const std::function<void()>& esperando)
            : ventana_(ventana), esperando_(esperando) {}
        bool Seguir(const QString& que, std::chrono::milliseconds esperado) override {
            if (esperando_)
                esperando_();
            return !ventana_ || ventana_->Seguir(que, esperado);
        }
        void Acabar() override {
            if (ventana_)
                ventana_->Acabar();
        }

    private:
        Paciencia* ventana_;
        const std::function<void()>& esperando_;
    } avisando(entorno.Paciencia, esperando);
    std::vector<Cerrojo> turno;
    // A lock that cannot be taken stops the run, which would otherwise fill the work tables of another.
    for (const QString& archivo : TurnosDe(entorno))
        turno.push_back(
            Cerrojo::Esperar(archivo, "otra ventana del programa termine de preparar documentos", &avisando));
    return turno;
}

TallerDelJuego::TallerDelJuego(const Entorno& entorno) {
    const QString temporal = Temporal(entorno);
    try {
        CrearCarpeta(temporal);
        errno = 0;
        QTemporaryDir carpeta(temporal + '/' + Prefijo + "XXXXXX");
        const int causa = errno;
        if (carpeta.isValid()) {
            carpeta.setAutoRemove(false);
            ruta_ = carpeta.path();
            // Without its mark held, the clean-up of another copy would take it for a dead run's.
            enUso_ = Cerrojo::Tomar(ruta_ + '/' + MarcaEnUso);
            if (!enUso_)
                throw Error(Error::ArchivoInaccesible,
                            "No se ha podido marcar como en uso la carpeta de trabajo " + ruta_);
            return;
        }
        throw Error(Error::ArchivoInaccesible, causa == ENOSPC || causa == EDQUOT
                                                   ? SinEspacio + temporal
                                                   : "No se puede escribir en la carpeta " + temporal +
                                                         (causa ? ": " + CausaDelSistema(causa) : QString()));
    } catch (const Error&) {
        if (!ruta_.isEmpty())
            BorrarCarpetaEntera(ruta_);
        ruta_.clear();
        throw; // with its own cause: a full disk, a folder that allows no locks
    }
}

/// With the lock still held. Once its mark is gone a clean-up may be removing the rest as well.
TallerDelJuego::~TallerDelJuego() {
    if (!ruta_.isEmpty())
        BorrarCarpetaEntera(ruta_);
}

void BorrarTalleresMuertos(const Entorno& entorno) {
    // Only the names that QTemporaryDir makes from the prefixes, and only real folders: a link of such a name
    // is no work folder, and stays, with all that it points at. The instructions' folders are marked alike.
    static_assert(std::string_view(MarcaEnUso) == MarcaTallerEnUso);
    static const QRegularExpression propio(
        QString("^(%1|%2)[A-Za-z0-9]{6}$").arg(Prefijo, PrefijoTallerDeConsejos));
    const QDir temporal(Temporal(entorno));
    for (const QString& nombre :
         temporal.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        const QString taller = temporal.filePath(nombre);
        if (!propio.match(nombre).hasMatch() || !QFileInfo(taller).isDir() || QFileInfo(taller).isSymLink())
            continue;
        try {
            if (!Cerrojo::Tomado(taller + '/' + MarcaEnUso))
                BorrarCarpetaEntera(taller);
        } catch (const Error&) {
            // One whose mark cannot even be opened, of another user perhaps, is left as it is.
        }
    }
}

void BorrarTalleresMuertosAlArrancar(const Entorno& entorno) noexcept {
    try {
        std::vector<Cerrojo> turno;
        for (const QString& archivo : TurnosDe(entorno)) {
            std::optional<Cerrojo> cerrojo;
            try {
                cerrojo = Cerrojo::Tomar(archivo);
            } catch (const Error&) {
                return; // without the turn a live run's folder may be too new to hold its mark
            }
            if (!cerrojo)
                return;
            turno.push_back(std::move(*cerrojo));
        }
        BorrarTalleresMuertos(entorno);
    } catch (const std::exception&) {
    }
}

} // namespace ostrane
