/*
 * Fills a ModeloProyecto step by step and stores it as a new project. The constructor copies the
 * registers into the header, Derivacion adds the main line, and Diferencial and SubcuadroDeIga add
 * panels whose circuits all come from Circuito. Sub-panels add the drop of the main line to their
 * own, so Derivacion has to come before them. Nothing goes to the database until Grabar.
 */
#include "Montaje.h"

#include "model/Almacen.h"
#include "model/Calculos.h"
#include "model/Reglas.h"
#include "platform/os/Regional.h"
#include "services/MensajesSinUsuario.h"

namespace ostrane {
namespace {

using C = DatosCabecera;
using Copias = std::initializer_list<std::pair<QString C::*, const char*>>;

constexpr qint16 IntensidadDiferencial = 40;

// Each pair names a text member of the header and the column that fills it, so one column can fill
// several members. The table name is joined to the query because SQL cannot bind one; the id is
// bound.
void Copiar(BaseDatos& base, const QString& tabla, int id, C& cabecera, Copias copias) {
    // value() throws when the register has no such row, which ends the building of the project.
    const Fila fila = base.Primera("SELECT * FROM " + tabla + " WHERE rowid = ?", {id}).value();
    for (const auto& [campo, columna] : copias)
        cabecera.*campo = fila.Texto(columna);
}

qint16 TensionDe(const Linea& linea) {
    return linea.Trifasica ? Tension400 : Tension230;
}

// One three-phase line is enough to put the whole group at Tension400; a group without lines stays
// at Tension230.
qint16 SistemaDe(const Grupo& grupo) {
    return std::ranges::any_of(grupo.Lineas, &Linea::Trifasica) ? Tension400 : Tension230;
}

// The voltage is that of the line itself, not of its group, so a single-phase line under a
// three-phase differential is still worked out at Tension230.
double Caida(const Linea& linea, double potencia, const QString& seccion) {
    return CalculoCaidaParcial(potencia, linea.Metros, ObtenerSeccion(seccion), TensionDe(linea),
                               ConductividadCobre, linea.Trifasica);
}

/// The tube's diameter in mm.
QString TuboPara(const QString& designacion) {
    // The limits belong to the larger tube: 4 gives "20", 6 gives "25" and 10 gives "32".
    const double seccion = ObtenerSeccion(designacion);
    return seccion < 6 ? "20" : seccion < 10 ? "25" : "32";
}

// Carries a circuit of the main panel over to the fields of a sub-panel, so both kinds are worked
// out by Circuito alone. ConductoEnterradoPia is not carried over.
CircuitoSub EnSubcuadro(const CircuitoPia& c) {
    return {.MonoA400Sub = c.MonoA400,
            .PiaSub = c.ValorPia,
            .SeccionSub = c.SeccionPia,
            .ReceptorSub = c.ReceptorPia,
            .KwLineaSub = c.PotenciaPia,
            .TipoCableSub = c.TipoConductoPia,
            .TensionNominalSub = c.TensionNominalAillPia,
            .AislamientoSub = c.AislamientoPia,
            .LongitudSub = c.LongitudPia,
            .TuboProtectorSub = c.ConTuboPia,
            .EncastadoSub = c.EncastadoPia,
            .CaidaParcialSub = c.CparcialPia};
}

} // namespace

// The argument is moved into the model, so from here on the header is read through `c`. The caller
// must have set IdTecnicoFirmante and IdCliente, which choose the rows; whatever it put in the
// copied fields is overwritten.
Montaje::Montaje(BaseDatos& base, DatosCabecera cabecera) : base_(base), modelo_{std::move(cabecera)} {
    C& c = modelo_.Cabecera;
    // clang-format off
    Copiar(base, "Empresa", 1, c, {
        {&C::NombreEmpresa, "Nombre"}, {&C::ReicEmpresa, "Reic"}, {&C::DireccionEmpresa, "Direccion"},
        {&C::PoblacionEmpresa, "Poblacion"}, {&C::CodigoPostalEmpresa, "CodigoPostal"},
        {&C::ProvinciaEmpresa, "Provincia"}, {&C::TelefonoEmpresa, "Telefono"}, {&C::FaxEmpresa, "Fax"},
        {&C::EmailEmpresa, "Email"}});
    Copiar(base, "Tecnicos", c.IdTecnicoFirmante, c, {
        {&C::NombreTecnico, "Nombre"}, {&C::ApellidosTecnico, "Apellidos"}, {&C::DniTecnico, "Dni"},
        {&C::CarnetTecnico, "Carnet"}, {&C::CategoriaTecnico, "Categoria"}, {&C::CategoriaEmpresa, "Categoria"}});
    Copiar(base, "Clientes", c.IdCliente, c, {
        {&C::NombreCliente, "Titular"}, {&C::DniCliente, "Dni"}, {&C::TelefonoCliente, "Telefono"},
        {&C::FaxCliente, "Fax"}, {&C::EmailCliente, "Email"},
        {&C::ViaCliente, "Via"}, {&C::ViaEmplazamiento, "Via"},
        {&C::DireccionCliente, "Direccion"}, {&C::DireccionEmplazamiento, "Direccion"},
        {&C::NumeroCliente, "Numero"}, {&C::NumeroEmplazamiento, "Numero"},
        {&C::PisoCliente, "Piso"}, {&C::PisoEmplazamiento, "Piso"},
        {&C::PuertaCliente, "Puerta"}, {&C::PuertaEmplazamiento, "Puerta"},
        {&C::PoblacionCliente, "Poblacion"}, {&C::PoblacionEmplazamiento, "Poblacion"},
        {&C::CodigoPostalCliente, "CodigoPostal"}, {&C::CPEmplazamiento, "CodigoPostal"},
        {&C::ProvinciaCliente, "Provincia"}, {&C::ProvinciaEmplazamiento, "Provincia"}});
    // clang-format on
    c.NombreIngeniero = c.NombreTecnico + ' ' + c.ApellidosTecnico;
    c.CompaniaDistribuidora = "Distribuidora Ejemplo, S.A.";
    c.TipoDiseno = 2;
    c.Esquema = "TT";
    c.Ip = "IP30  (Cuadros mando interior)";
    c.EsquemaMemoria = 1;
    // Numbers that the caller left out become "0"; those it gave are kept.
    for (QString* numero : {&c.Numero1, &c.Numero2, &c.Numero3})
        if (numero->isEmpty())
            *numero = "0";
}

// Unlike the other lines, this one takes no section from the catalogue: the caller has already put
// it in the header, as in "2x16+16TT". The drop is worked out from the maximum power, so that must
// be set first.
void Montaje::Derivacion(const Linea& linea) {
    C& c = modelo_.Cabecera;
    c.TensionPrincipal = linea.Trifasica ? "230/400" : "230";
    c.InterruptorGeneralAutomatico = linea.Amperios;
    c.Icpm = QString::number(linea.Amperios);
    c.PotenciaMaxima = c.PotenciaInstalar =
        CalculoPotencia(TensionDe(linea), linea.Amperios, linea.Trifasica ? 4 : 2);
    c.TipoCableIga = "TOXFREE ZH H07Z1-K AS";
    c.TensionNominalIga = "750";
    c.AislamientoIga = "500.000";
    c.LongitudIga = linea.Metros;
    c.TuboProtectorIga = "NO";
    c.EncastadoIga = "40";
    c.CaidaParcialIga = Caida(linea, c.PotenciaMaxima, c.SeccionDerivacionIndividual);
}

// `sistema` is the voltage of the differential above, and serves only to mark a single-phase line
// that hangs from a three-phase one. With a 400 group that holds an air conditioner on three
// phases and sockets on one, just the sockets get MonoA400.
CircuitoPia Montaje::Circuito(const Linea& linea, qint16 sistema) const {
    // The catalogue is searched by the amperes and the voltage of the line, so 16 A may have a
    // different section on one phase and on three.
    const QString seccion =
        ComoTexto(base_.Escalar("SELECT Seccion FROM LineasInteriores WHERE Descripcion = ? AND Tension = ?",
                                {linea.Amperios, TensionDe(linea)}));
    // Rounded before the drop is calculated, so the stored drop follows from the stored power.
    const double potencia =
        Redondear(CalculoKwEnLinea(linea.Amperios, {TensionDe(linea), linea.Trifasica}), 2);
    return {.MonoA400 = sistema == Tension400 && !linea.Trifasica,
            .ValorPia = QString::number(linea.Amperios),
            .SeccionPia = seccion,
            .ReceptorPia = linea.Receptor,
            .PotenciaPia = potencia,
            .TipoConductoPia = "TOXFREE ZH H07Z1-K",
            .TensionNominalAillPia = "750",
            .AislamientoPia = "500",
            .LongitudPia = linea.Metros,
            .ConTuboPia = "NO",
            .EncastadoPia = TuboPara(seccion),
            .ConductoEnterradoPia = "0",
            .CparcialPia = Caida(linea, potencia, seccion)};
}

DatosSubcuadro Montaje::Subcuadro(const Linea& linea, const std::vector<Grupo>& grupos, bool deIga) const {
    // The feeding line is worked out as a circuit under its own voltage, so it is not marked as
    // single-phase under 400.
    const CircuitoPia cable = Circuito(linea, TensionDe(linea));
    DatosSubcuadro subcuadro = {.TensionSubcuadro = TensionDe(linea),
                                .Disjuntor = linea.Amperios,
                                .InterruptorSub = linea.Amperios,
                                .SeccionDisjuntor = cable.SeccionPia,
                                .KwDisjuntor = cable.PotenciaPia,
                                .TipoCableDisjuntor = cable.TipoConductoPia,
                                .TensionNominalDisjuntor = cable.TensionNominalAillPia,
                                .AislamientoDisjuntor = cable.AislamientoPia,
                                .TuboProtectorDisjuntor = cable.ConTuboPia,
                                .EncastadoDisjuntor = cable.EncastadoPia,
                                .LongitudDisjuntor = cable.LongitudPia,
                                .CaidaParcialDisjuntor = cable.CparcialPia,
                                .CaidaTotalDisjuntor = modelo_.Cabecera.CaidaParcialIga + cable.CparcialPia};
    // Groups take the places in the order given, and at() throws if there are more groups than
    // places. Each assignment replaces the whole differential before its circuits are written.
    for (size_t d = 0; const Grupo& grupo : grupos) {
        DiferencialSub& diferencial = subcuadro.DiferencialesSub.at(d++);
        diferencial = {SistemaDe(grupo), IntensidadDiferencial, grupo.Sensibilidad, false, grupo.Clase};
        std::ranges::transform(grupo.Lineas, diferencial.CircuitosSub.begin(), [&](const Linea& cada) {
            return EnSubcuadro(Circuito(cada, SistemaDe(grupo)));
        });
    }
    // Runs once the groups are in place, since the state depends on EnUso, and covers the unused
    // places too. A sub-panel of the IGA keeps the state in the differential, any other in each of
    // its circuits.
    for (DiferencialSub& diferencial : subcuadro.DiferencialesSub) {
        const EstadoSeccion estado = CorrectoSi(diferencial.EnUso());
        if (deIga)
            diferencial.EstadoDifSub = estado;
        else
            for (CircuitoSub& circuito : diferencial.CircuitosSub)
                circuito.EstadoDifSub = estado;
    }
    return subcuadro;
}

void Montaje::Diferencial(const Grupo& grupo, const std::vector<Grupo>& subcuadro) {
    // The count of differentials in use is also the index of the next free place: with two in use
    // the new one goes to index 2. It has to be read before that place is filled.
    const qint16 d = DiferencialesEnUso(modelo_);
    DiferencialCuadro& diferencial = modelo_.Diferenciales.at(d);
    diferencial = {.TensionDif = SistemaDe(grupo),
                   .Intensidad = IntensidadDiferencial,
                   .Sensibilidad = grupo.Sensibilidad,
                   .DifClasse = grupo.Clase};
    for (size_t fila = 0; const Linea& linea : grupo.Lineas) {
        diferencial.Circuitos.at(fila++) = Circuito(linea, diferencial.TensionDif);
        // The sub-panel sits at the same index as its differential, which ties the two together
        // and leaves room for one per differential. Without a line to ReceptorSubcuadro the
        // argument `subcuadro` is not used.
        if (linea.Receptor == ReceptorSubcuadro)
            modelo_.SubcuadrosPia[d] = Subcuadro(linea, subcuadro, false);
    }
}

// Takes the first place where Existe is false, so these sub-panels are kept in the order of the
// calls and not by differential.
void Montaje::SubcuadroDeIga(const Linea& linea, const std::vector<Grupo>& grupos) {
    *std::ranges::find(modelo_.SubcuadrosIga, false, &DatosSubcuadro::Existe) =
        Subcuadro(linea, grupos, true);
}

void Montaje::Grabar() {
    MensajesSinUsuario mensajes;
    // The number is looked up at the moment of saving, so a project saved just before is already
    // taken into account.
    std::ignore = GrabarProyecto(mensajes, base_, SiguienteNumeroLibre(base_), modelo_,
                                 {.ProyectoNuevo = true, .NumeroDiferenciales = DiferencialesEnUso(modelo_)});
}

} // namespace ostrane
