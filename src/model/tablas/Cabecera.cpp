/*
 * Declares the two tables that store a project's header, as lists of columns that each pair a name
 * with the way to write a value and, for most, to read it back. The helpers at the top serve
 * columns whose stored value differs from the field: a date, a 1 or 0, the yes/no columns of the
 * design type, and a column that old rows lack. Neither table has keys beyond the project, so a
 * project takes one row in each. Columns are read in the order listed, and TipoDeSpd depends on
 * that.
 */
#include "model/Calculos.h"
#include "model/tablas/Tablas.h"
#include "platform/os/Regional.h"

namespace ostrane::tablas {
namespace {

using C = DatosCabecera;

// Reading goes straight to ComoTexto, without the Null check that the natural form of a text
// makes, since writing a blank date stores Null.
constexpr Forma<QString> Fecha = {[](const QString& campo) {
                                      const auto fecha = LeerFecha(campo);
                                      // A blank field becomes Null, a date that LeerFecha
                                      // understands is stored in the form that TextoFecha gives,
                                      // and other text is stored as typed, so a date that cannot
                                      // be read is kept and does not stop the save.
                                      return EnBlanco(campo) ? Valor()
                                                             : Valor(fecha ? TextoFecha(*fecha) : campo);
                                  },
                                  ComoTexto};

// Unlike the natural form of a bool, true is stored as 1 and not as -1. Reading compares with
// exactly 1, so a -1 would come back as false; the two forms cannot be exchanged on a column that
// already holds data.
constexpr Forma<bool> UnoOCero = {[](const bool& campo) { return Valor(campo ? 1 : 0); },
                                  [](const Valor& valor) { return ComoNumero(valor) == 1; }};

/// The yes/no column of one value of TipoDiseno. While none is chosen, it keeps what it holds.
Columna Diseno(const QString& nombre, qint16 tipo) {
    // Several columns share the single field TipoDiseno, one for each value, so the field's number
    // is spread over yes/no columns on saving and put together again on loading. The final true
    // sets NuloConserva, which is what lets a Null leave the stored mark alone.
    return {nombre,
            [=](const Ranura& r) {
                const qint16 elegido = r.De<C>().TipoDiseno;
                // With TipoDiseno 2, the column made for 1 gets 0 and the column made for 2 gets
                // -1. With TipoDiseno 0 both give Null, so an existing row keeps its marks and a
                // new row gets 0 in both.
                return elegido == 0 ? Valor() : Marca.Escribir(elegido == tipo);
            },
            [=](const Ranura& r, const Valor& valor) {
                // An unmarked column must not touch the field, or reading the column for 2 would
                // wipe out the 1 that its neighbour had just set. If both are marked, the one read
                // last decides; if neither is, the field keeps the value it had before loading.
                if (Marca.Leer(valor))
                    r.De<C>().TipoDiseno = tipo;
            },
            true};
}

/// Rows older than this column knew only the transient protection. It is read after DescripcionSpd.
Columna TipoDeSpd() {
    Columna columna = CAMPO(C, TipoSPD);
    // The capture copies the old reader before the assignment replaces it; a wrapper that looked
    // up columna.Leer when called would not reach the original.
    columna.Leer = [leer = columna.Leer](const Ranura& r, const Valor& valor) {
        // Null becomes 0 when the description is blank and 1 when it has text, while a stored
        // value passes unchanged. The description must therefore already be loaded into the same
        // record.
        leer(r, valor.isValid() ? valor : Valor(EnBlanco(r.De<C>().DescripcionSpd) ? 0 : 1));
    };
    return columna;
}

std::vector<Columna> TodasOpcionales(std::vector<Columna> columnas) {
    // The result is written over the input, which is fine because each column is replaced only
    // after its own wrapper has been made from it.
    std::ranges::transform(columnas, columnas.begin(), Opcional);
    return columnas;
}

} // namespace

// This order is also the order of the SQL parameters, and names and values both come from this
// list, so a column is added or moved in one place. "campo1" has to stay ahead of TipoDeSpd.
// IdEmpresa is written as 1 and is not read back. The "campo" columns store fields under another
// name, some of them numbers kept as text: 3 differentials are written as "3". An empty Icpm is
// stored as 0 and returns as the text of 0. The two conductor columns are worked out from
// SeccionDerivacionIndividual at each save, so editing them in the database does not change the
// model.
const Tabla CabeceraProyecto = {
    .Nombre = "CabeceraProyecto",
    .Columnas = {
        Derivada<C>("IdEmpresa", [](const C&) { return 1; }),
        Campo("IdTecnico", &C::IdTecnicoFirmante),
        CAMPO(C, NombreEmpresa),
        CAMPO(C, ReicEmpresa),
        CAMPO(C, CategoriaEmpresa),
        CAMPO(C, DireccionEmpresa),
        CAMPO(C, PoblacionEmpresa),
        CAMPO(C, TelefonoEmpresa),
        CAMPO(C, NombreTecnico),
        CAMPO(C, ApellidosTecnico),
        CAMPO(C, DniTecnico),
        CAMPO(C, CarnetTecnico),
        CAMPO(C, IdCliente),
        CAMPO(C, NombreCliente),
        CAMPO(C, DniCliente),
        CAMPO(C, DireccionCliente),
        CAMPO(C, PoblacionCliente),
        CAMPO(C, CodigoPostalCliente),
        CAMPO(C, ProvinciaCliente),
        CAMPO(C, TelefonoCliente),
        CAMPO(C, NombreRepresentante),
        CAMPO(C, DireccionRepresentante),
        CAMPO(C, PoblacionRepresentante),
        CAMPO(C, CPRepresentante),
        CAMPO(C, ProvinciaRepresentante),
        CAMPO(C, TelefonoRepresentante),
        CAMPO(C, DireccionEmplazamiento),
        CAMPO(C, PoblacionEmplazamiento),
        CAMPO(C, CPEmplazamiento),
        CAMPO(C, ProvinciaEmplazamiento),
        CAMPO(C, TipoTramite),
        CAMPO(C, EmpresaMantenimiento),
        CAMPO(C, ReicMantenimiento),
        CAMPO(C, CategoriaMantenimiento),
        CAMPO(C, UsoDestino),
        CAMPO(C, Superficie),
        CAMPO(C, TensionPrincipal),
        CAMPO(C, InterruptorGeneralAutomatico),
        CAMPO(C, SeccionDerivacionIndividual),
        CAMPO(C, PotenciaMaxima),
        CAMPO(C, PotenciaInstalar),
        CAMPO(C, Ip),
        CAMPO(C, ObservacionesCertificado),
        CAMPO(C, CaracteristicasEdificio),
        CAMPO(C, ComentariosMemoria),
        CAMPO(C, IntensidadDifOpcional),
        CAMPO(C, SensibilidadDifOpcional),
        CAMPO(C, Circuito1),
        CAMPO(C, Circuito2),
        CAMPO(C, Circuito3),
        Opcional(CAMPO(C, Numero1)),
        Opcional(CAMPO(C, Numero2)),
        Opcional(CAMPO(C, Numero3)),
        CAMPO(C, Intensidad1),
        CAMPO(C, Intensidad2),
        CAMPO(C, Intensidad3),
        CAMPO(C, Sensibilidad1),
        CAMPO(C, Sensibilidad2),
        CAMPO(C, Sensibilidad3),
        CAMPO(C, TipoCableIga),
        CAMPO(C, TensionNominalIga),
        CAMPO(C, AislamientoIga),
        CAMPO(C, LongitudIga),
        CAMPO(C, TuboProtectorIga),
        CAMPO(C, EncastadoIga),
        CAMPO(C, SinEncastarIga),
        CAMPO(C, ConductoEnterradoIga),
        CAMPO(C, CaidaParcialIga),
        Opcional(CAMPO(C, ComunidadAutonoma)),
        CAMPO(C, FechaProyecto, Fecha),
        CAMPO(C, ResistenciaTierra, Numero),
        CAMPO(C, Icpm, NumeroOCero),
        Diseno("ConProyecto", 1),
        Diseno("ConMemoria", 2),
        CAMPO(C, ImpresoElec1, Marca),
        CAMPO(C, CertificatBaixaTensio, Marca),
        CAMPO(C, FotocopiaDni, Marca),
        CAMPO(C, Proyecto, Marca),
        CAMPO(C, CertificatDireccio, Marca),
        CAMPO(C, ContracteManteniment, Marca),
        CAMPO(C, CertificatInspeccio, Marca),
        CAMPO(C, EsquemaMemoria, Marca),
        CAMPO(C, CroquisEmplaçament, Marca),
        CAMPO(C, CroquisTraçat, Marca),
        CAMPO(C, FotocopiaInstalacioExistent, Marca),
        Campo("campo1", &C::DescripcionSpd),
        TipoDeSpd(),
        Opcional(Campo("campo2", &C::CaidaMaximaDI, DecimalEnTexto)),
        Opcional(Campo("campo5", &C::CompaniaDistribuidora)),
        Opcional(Campo("campo6", &EstadoEdicion::NumeroDiferenciales, EnteroEnTexto)),
        Opcional(Campo("campo7", &C::NombreIngeniero)),
        Opcional(Campo("campo8", &C::DifSubCap1, EnteroEnTexto)),
        Opcional(Campo("campo9", &C::DifSubCap2, EnteroEnTexto)),
        Opcional(Campo("campo10", &C::DifSubCap3, EnteroEnTexto)),
        Conductor("ConductoNeutroIga", &C::SeccionDerivacionIndividual, ObtenerSeccion),
        Conductor("ConductoProteccionIga", &C::SeccionDerivacionIndividual, ObtenerProteccion),
    }};

// Opcional changes reading alone: a Null leaves the field as it was before loading, while saving
// writes the field in its usual form. ProyectoInterior is the one column here stored as 1 or 0;
// those with Marca are stored as -1 or 0.
const Tabla CabeceraProyecto2 = {.Nombre = "CabeceraProyecto2",
                                 .Columnas = TodasOpcionales({
                                     CAMPO(C, DirIngeniero),
                                     CAMPO(C, PobIngeniero),
                                     CAMPO(C, TelIngeniero),
                                     CAMPO(C, ColIngeniero),
                                     CAMPO(C, CodigoPostalEmpresa),
                                     CAMPO(C, ProvinciaEmpresa),
                                     CAMPO(C, FaxEmpresa),
                                     CAMPO(C, CategoriaTecnico),
                                     CAMPO(C, FaxCliente),
                                     CAMPO(C, ViaCliente),
                                     CAMPO(C, NumeroCliente),
                                     CAMPO(C, PisoCliente),
                                     CAMPO(C, PuertaCliente),
                                     CAMPO(C, DniRepresentante),
                                     CAMPO(C, ViaRepresentante),
                                     CAMPO(C, NumeroRepresentante),
                                     CAMPO(C, PisoRepresentante),
                                     CAMPO(C, PuertaRepresentante),
                                     CAMPO(C, ViaEmplazamiento),
                                     CAMPO(C, NumeroEmplazamiento),
                                     CAMPO(C, PisoEmplazamiento),
                                     CAMPO(C, PuertaEmplazamiento),
                                     CAMPO(C, ProyectoDaz),
                                     CAMPO(C, PrevioSubDifOpcional),
                                     CAMPO(C, EmailCliente),
                                     CAMPO(C, EmailEmpresa),
                                     CAMPO(C, Aforo),
                                     CAMPO(C, Temporalidad),
                                     CAMPO(C, PotAnterior),
                                     CAMPO(C, Esquema),
                                     CAMPO(C, Luminarias),
                                     CAMPO(C, TextoOtros),
                                     CAMPO(C, Presupuesto),
                                     CAMPO(C, NumeroVisado),
                                     CAMPO(C, Basica),
                                     CAMPO(C, AplicaRD, Marca),
                                     CAMPO(C, AplicaITC, Marca),
                                     CAMPO(C, PlanosPlanta, Marca),
                                     CAMPO(C, OtrosDocumentos, Marca),
                                     CAMPO(C, ProyectoInterior, UnoOCero),
                                 })};

} // namespace ostrane::tablas
