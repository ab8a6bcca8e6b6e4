/*
 * Saves, loads, fingerprints and deletes whole projects by walking lists of table descriptions,
 * each of which knows how to write, read and remove its own rows. Loading leaves in the state a
 * hash of the stored rows, and a later save compares it with the rows then present to detect a
 * change made elsewhere. Saving and deleting run in one transaction each. Values that no column
 * holds are worked out once the tables have been read.
 */
#include "model/Almacen.h"

#include "model/Calculos.h"
#include "model/Reglas.h"
#include "model/SubcuadrosSinLinea.h"
#include "model/tablas/Tablas.h"

#include <QCryptographicHash>

#include <limits>

namespace ostrane {
namespace {

using namespace tablas;

/// Some tables, with the name under which their failure is reported and the caption that announces them.
struct Paso {
    // Serves as the title of the error box and, in a save, names the step that was running.
    const char* Procedimiento;
    std::vector<const Tabla*> Tablas;
    const char* Anuncio = nullptr;
};

// This list also drives HuellaProyecto and EliminarProyecto, so a table added here is hashed and
// deleted as well as saved. Four of the six steps have a caption, the number that PasosDeGrabacion
// states; the two change together. AsignacionesDAZ is not in the list and is handled by statements
// of its own.
const std::vector<Paso>& Grabacion() {
    static const std::vector<Paso> pasos = {
        {"GrabarCabeceraProyecto", {&CabeceraProyecto, &CabeceraProyecto2}, "Cabecera Proyecto"},
        {"GrabarDetalleProyecto", {&DetalleProyecto}, "Detalle Proyecto"},
        {"GrabarCabeceraSubcuadroIga", {&CabeceraSubcuadroIga}, "Subcuadro de IGA"},
        {"GrabarSubcuadroIga", {&SubcuadroIga}},
        {"GrabarCabeceraSubcuadro", {&CabeceraSubcuadro}, "Subcuadros"},
        {"GrabarSubcuadros", {&Subcuadro}},
    };
    return pasos;
}

/// A feeder's row is read after those of its lines, which repeat some of its columns: it has the last word.
const std::vector<Paso>& Carga() {
    static const std::vector<Paso> pasos = {
        {"CargarDatosProyecto", {&CabeceraProyecto, &DetalleProyecto, &CabeceraProyecto2}},
        {"CargarDatosSubcuadro", {&Subcuadro, &CabeceraSubcuadro}},
        {"CargarDatosSubcuadroIga", {&SubcuadroIga, &CabeceraSubcuadroIga}},
    };
    return pasos;
}

QString Titulo(const char* procedimiento) {
    return QString("Funciones - ") + procedimiento;
}

/// Stands for every stored row of a project. Taken before a load, so that a save in between shows as a
/// change rather than going unnoticed.
QByteArray HuellaProyecto(BaseDatos& base, qint16 idProyecto) {
    QCryptographicHash huella(QCryptographicHash::Sha256);
    for (const Paso& paso : Grabacion())
        for (const Tabla* tabla : paso.Tablas) {
            // Without a fixed order the same rows could come back differently arranged and give
            // another hash. Each key is inserted before the last element, so keys A and B give "A,
            // B, rowid", where rowid only settles ties.
            QStringList orden = {"rowid"};
            for (const Clave& clave : tabla->Claves)
                orden.insert(orden.size() - 1, clave.Nombre);
            for (const Fila& fila : base.Consultar("SELECT * FROM " + tabla->Nombre +
                                                       " WHERE IdProyecto = ? ORDER BY " + orden.join(", "),
                                                   {idProyecto}))
                for (const Valor& valor : fila.Todos()) {
                    const QByteArray texto = valor.isValid() ? valor.toString().toUtf8() : QByteArray();
                    // Type and length go before the text so that neighbouring values cannot run
                    // together: "ab", "c" and "a", "bc" would otherwise feed the same bytes. The
                    // type also tells a Null from an empty text, and a number 1 from the text "1".
                    huella.addData(QByteArray::number(valor.typeId()) + ':' +
                                   QByteArray::number(texto.size()) + ':' + texto);
                }
            huella.addData("|");
        }
    return huella.result();
}

void OcuparNumero(BaseDatos& base, qint16 idProyecto) {
    if (ExisteProyecto(base, idProyecto))
        throw Error(Error::DatoNoValido, QString("Ya existe el proyecto nº %1").arg(idProyecto));
    // The counter only goes up: with 10 stored, taking number 7 leaves it at 10, and taking 12
    // moves it to 12. The update has no condition, so zero rows changed means that the table is
    // empty and needs its first row.
    if (base.Ejecutar("UPDATE Contador SET ultimo = MAX(IFNULL(ultimo, 0), ?)", {idProyecto}) == 0)
        base.Insertar("Contador", {{"ultimo", idProyecto}});
}

/// Fills in what follows from the stored columns and has none of its own.
void Deducir(ModeloProyecto& modelo, EstadoEdicion& estado) {
    modelo.Cabecera.TensionSuministro = ClasificarTension(modelo.Cabecera.TensionPrincipal);
    MarcarSubcuadros(modelo);
    estado.DiferencialesPrevistos = DiferencialesEnUso(modelo);
    estado.DiferencialesSubPrevistos = DiferencialesSubEnUso(modelo);
}

/// Empties the model for a project to be read into it.
void Vaciar(ModeloProyecto& modelo, EstadoEdicion& estado) {
    InicializarVariables(modelo, estado);
    modelo.Cabecera = {}; // not even the supply line of the project before
    estado.NumeroDiferenciales = 0;
    // An empty fingerprint makes GrabarProyecto skip its comparison; the one of the project before
    // would make it compare with the wrong rows.
    estado.HuellaGuardada.clear();
}

} // namespace

ProyectoCambiado::ProyectoCambiado(qint16 idProyecto)
    : Error(DatoNoValido, QString("El proyecto nº %1 se ha guardado o eliminado en otra copia del programa "
                                  "después de abrirlo aquí")
                              .arg(idProyecto)) {}

bool ExisteProyecto(BaseDatos& base, qint16 idProyecto) {
    return base.HayFilas("SELECT 1 FROM CabeceraProyecto WHERE IdProyecto = ?", {idProyecto});
}

qint16 SiguienteNumeroLibre(BaseDatos& base) {
    constexpr qint16 Maximo = std::numeric_limits<qint16>::max();
    const double contador = ComoNumero(base.Escalar("SELECT ultimo FROM Contador"));
    // The clamp comes before the cast, as a counter outside the range of qint16 could not be
    // converted. The number is raised before it is tried: a counter of 5 tries 6 first, one of
    // 32766 can still give 32767, and one of 32767 goes straight to the error. Gaps below the
    // counter are not searched.
    for (auto numero = static_cast<qint16>(std::clamp<double>(contador, 0, Maximo)); numero < Maximo;)
        if (!ExisteProyecto(base, ++numero))
            return numero;
    throw Error(Error::Desbordamiento, "No quedan números de proyecto libres: el último posible es el 32767");
}

// The state is const, so its HuellaGuardada still stands for the rows as they were before this
// save. A caller that goes on editing has to renew it, or the next save will compare against the
// old rows.
bool GrabarProyecto(Mensajes& mensajes, BaseDatos& base, qint16 idProyecto, const ModeloProyecto& modelo,
                    const EstadoEdicion& estado, const AnunciarPaso& anunciar) {
    // Set before the loop so that a failure in opening the transaction, taking the number or
    // comparing the hash has a title too.
    const char* enCurso = Grabacion().front().Procedimiento;
    try {
        // Opened before the number is taken, so that a failed save gives back the counter's
        // advance along with the rows.
        Transaccion transaccion(base);
        if (estado.ProyectoNuevo || estado.CopiandoProyecto)
            OcuparNumero(base, idProyecto);
        else if (!estado.HuellaGuardada.isEmpty() &&
                 HuellaProyecto(base, idProyecto) != estado.HuellaGuardada)
            throw ProyectoCambiado(idProyecto);
        for (const Paso& paso : Grabacion()) {
            enCurso = paso.Procedimiento;
            if (paso.Anuncio && anunciar)
                anunciar(paso.Anuncio);
            for (const Tabla* tabla : paso.Tablas)
                tabla->Grabar(base, idProyecto, modelo, estado);
        }
        transaccion.Confirmar();
        return true;
    } catch (const ProyectoCambiado&) {
        // This handler has to stand before the general one, which would turn the conflict into an
        // error box and a false.
        throw;
    } catch (const std::exception& fallo) {
        mensajes.MostrarError(Titulo(enCurso), fallo);
        return false;
    }
}

bool CargarProyecto(Mensajes& mensajes, BaseDatos& base, qint16 idProyecto, ModeloProyecto& modelo,
                    EstadoEdicion& estado) {
    Vaciar(modelo, estado);
    const bool huella = mensajes.Proteger(Titulo("CargarDatosProyecto"), [&] {
        estado.HuellaGuardada = HuellaProyecto(base, idProyecto);
        for (const Fila& fila : base.Consultar(
                 "SELECT IdDaz FROM AsignacionesDAZ WHERE IdProyecto = ? ORDER BY IdDaz", {idProyecto}))
            modelo.LineasSecundarias << fila.Entero("IdDaz");
    });
    // Stops at the first step that fails, and reads no table at all when the fingerprint could not
    // be taken.
    const bool completo = huella && std::ranges::all_of(Carga(), [&](const Paso& paso) {
                              return mensajes.Proteger(Titulo(paso.Procedimiento), [&] {
                                  for (const Tabla* tabla : paso.Tablas)
                                      tabla->Cargar(base, idProyecto, modelo, estado);
                              });
                          });
    // Runs after a failed load too, so that the derived values agree with whatever was read.
    Deducir(modelo, estado);
    return completo;
}

void LeerProyectoComoSeImprime(BaseDatos& base, qint16 idProyecto, ModeloProyecto& modelo,
                               EstadoEdicion& estado) {
    // The fingerprint stays empty and the secondary supply lines are not read. Nothing is caught
    // here either: exceptions reach the caller.
    Vaciar(modelo, estado);
    for (const Paso& paso : Carga())
        for (const Tabla* tabla : paso.Tablas)
            tabla->Cargar(base, idProyecto, modelo, estado, Lectura::ComoLosDocumentos);
    Deducir(modelo, estado);
}

void EliminarProyecto(BaseDatos& base, qint16 idProyecto) {
    Transaccion transaccion(base);
    for (const Paso& paso : Grabacion())
        for (const Tabla* tabla : paso.Tablas)
            tabla->Borrar(base, idProyecto);
    base.Ejecutar("DELETE FROM AsignacionesDAZ WHERE IdProyecto = ?", {idProyecto});
    transaccion.Confirmar();
}

} // namespace ostrane
