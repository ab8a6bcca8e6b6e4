#include "support/Proyectos.h"

#include "model/Almacen.h"
#include "model/Calculos.h"
#include "model/Reglas.h"
#include "platform/os/Regional.h"
#include "services/MensajesSinUsuario.h"

namespace ostrane {
namespace {

// clang-format off
const DatosCabecera CabeceraLlena = {
    .IdTecnicoFirmante = 4,
    .NombreTecnico = "Íñigo", .ApellidosTecnico = "D'Ors Muñoz", .DniTecnico = "00000001R",
    .CarnetTecnico = "CI-4004", .CategoriaTecnico = "E",
    .NombreEmpresa = "Eléctrica \"La Mayor\"; S.L.", .ReicEmpresa = "REIC-7001", .CategoriaEmpresa = "B",
    .DireccionEmpresa = "Calle del Ohmio, 1", .PoblacionEmpresa = "Móstoles", .CodigoPostalEmpresa = "28931",
    .ProvinciaEmpresa = "Madrid",
    .TelefonoEmpresa = "910000001", .FaxEmpresa = "910000002", .EmailEmpresa = "empresa@example.org",
    .CompaniaDistribuidora = "Distribución Ñandú", .CaidaMaximaDI = 1.5,

    .IdCliente = 77,
    .NombreCliente = "Fábrica O'Donnell; \"Hijos\"", .DniCliente = "00000002W",
    .ViaCliente = "Avenida", .DireccionCliente = "del Vatio", .NumeroCliente = "21", .PisoCliente = "2º",
    .PuertaCliente = "B",
    .PoblacionCliente = "Logroño", .CodigoPostalCliente = "26001", .ProvinciaCliente = "La Rioja",
    .TelefonoCliente = "910000003", .FaxCliente = "910000004", .EmailCliente = "titular@example.org",

    .NombreRepresentante = "Begoña Pérez", .DniRepresentante = "00000003A", .TelefonoRepresentante = "910000005",
    .ViaRepresentante = "Plaza", .DireccionRepresentante = "de l'Amper", .NumeroRepresentante = "31",
    .PisoRepresentante = "3º", .PuertaRepresentante = "C",
    .PoblacionRepresentante = "Mataró", .CPRepresentante = "08301", .ProvinciaRepresentante = "Barcelona",

    .ViaEmplazamiento = "Camino", .DireccionEmplazamiento = "del Faradio", .NumeroEmplazamiento = "41",
    .PisoEmplazamiento = "4º", .PuertaEmplazamiento = "D",
    .PoblacionEmplazamiento = "Cariñena", .CPEmplazamiento = "50400", .ProvinciaEmplazamiento = "Zaragoza",
    .Aforo = 350, .Temporalidad = 90,

    .UsoDestino = "INSTALACIONES INDUSTRIALES", .Superficie = 4200, .Presupuesto = 185000.75, .PotAnterior = 43.65,
    .TipoDiseno = 1, .TipoTramite = 2,
    .NombreIngeniero = "Ángela Ruiz", .DirIngeniero = "Paseo del Henrio, 51", .PobIngeniero = "Ávila",
    .TelIngeniero = "910000006", .ColIngeniero = "Colegio de Ávila", .NumeroVisado = "V-2026/88",
    .TensionPrincipal = "3x230/400", .TensionSuministro = 400, .InterruptorGeneralAutomatico = 160,
    .SeccionDerivacionIndividual = "4x95+50TT", .ResistenciaTierra = "12,5",
    .PotenciaMaxima = 110.85, .PotenciaInstalar = 98.5,
    .Ip = "IP54  (Montaje exterior)", .Esquema = "TT", .Basica = 1,

    .Circuito1 = "Luz", .Circuito2 = "Fuerza", .Circuito3 = "3",
    .Numero1 = "5", .Numero2 = "4", .Numero3 = "3",
    .DifSubCap1 = 26, .DifSubCap2 = 27, .DifSubCap3 = 28,
    .Intensidad1 = "25", .Intensidad2 = "40", .Intensidad3 = "63",
    .Sensibilidad1 = "30", .Sensibilidad2 = "300", .Sensibilidad3 = "500",

    .TipoCableIga = "TOXFREE ZH RZ1-K AS", .TensionNominalIga = "1000", .AislamientoIga = "500.000",
    .LongitudIga = 35, .TuboProtectorIga = "NO", .EncastadoIga = "140", .SinEncastarIga = "125",
    .ConductoEnterradoIga = "1", .CaidaParcialIga = 0.4558,

    .Icpm = "7,5", .DescripcionSpd = "Tipo 1+2", .TipoSPD = 2,
    .IntensidadDifOpcional = "125", .SensibilidadDifOpcional = "500", .PrevioSubDifOpcional = 1,

    .EsquemaMemoria = 1, .CroquisTraçat = 1, .PlanosPlanta = 1, .OtrosDocumentos = 1,
    .TextoOtros = "Cálculos; \"anexo\"",
    .ImpresoElec1 = 1, .CertificatBaixaTensio = 1, .FotocopiaDni = 1, .Proyecto = 1, .CertificatDireccio = 1,
    .ContracteManteniment = 1, .CertificatInspeccio = 1, .CroquisEmplaçament = 1,
    .FotocopiaInstalacioExistent = 1,

    .EmpresaMantenimiento = "Conservación Ibérica", .ReicMantenimiento = "REIC-7002", .CategoriaMantenimiento = 2,

    .ObservacionesCertificado = "Línea de enlace existente; 100 % revisada.\nVéase el \"anexo\" d'obra.",
    .AplicaRD = 1, .AplicaITC = 1, .Luminarias = 3.25,
    .ComentariosMemoria = "Ampliación de la nave; cos φ = 0,85.",
    .CaracteristicasEdificio = "Nave de fabricación",

    .FechaProyecto = "05/03/2026", .ComunidadAutonoma = "OTRAS", .ProyectoInterior = true,
};
// clang-format on

template <typename Tipo>
Tipo Alternar(int n, std::initializer_list<Tipo> valores) {
    return valores.begin()[n % std::ssize(valores)];
}

qint16 Sistema(int n) {
    return Alternar<qint16>(n, {Tension230, Tension400, Tension230III, Tension230IV});
}

QString Clase(int n) {
    return Alternar(n, {"Clase A", "Clase F", "Clase B"});
}

/// Line number `n` of the project.
CircuitoPia Linea(int n, qint16 sistema) {
    const bool a230Trifasica = sistema == Tension230III || sistema == Tension230IV;
    const ConexionLinea conexion = {sistema, sistema == Tension400 && n % 2 == 0, a230Trifasica && n % 3 == 0,
                                    a230Trifasica && n % 3 == 1};
    const Alimentacion alimentacion = *AlimentacionDe(conexion);
    const int amperios = Alternar(n, {10, 16, 20, 25});
    const double seccion = Alternar(n, {1.5, 2.5, 4.0, 6.0});
    const double potencia = Redondear(CalculoKwEnLinea(amperios, alimentacion), 2);
    const auto longitud = static_cast<qint16>(3 + n % 11);
    return {conexion.D133a230Tri,
            conexion.D230a230Tri,
            conexion.MonoA400,
            QString::number(amperios),
            QString("%1x%2+%2TT").arg(alimentacion.Trifasica ? "4" : "2", TextoNumero(seccion)),
            QString("LÍNEA %1; \"D'AÑO\"").arg(n),
            potencia,
            Alternar(n, {"CU", "H07V-K; 5", "RZ1-K «AS»"}),
            Alternar(n, {"750", "1000"}),
            Alternar(n, {"250", "380", "500"}),
            longitud,
            Alternar(n, {"SI", "NO", "CANAL"}),
            Alternar(n, {"16", "20", "25"}),
            Alternar(n, {"32", "40"}),
            QString::number(1 + n % 2),
            CalculoCaidaParcial(potencia, longitud, seccion, alimentacion.Tension, ConductividadCobre,
                                alimentacion.Trifasica)};
}

CircuitoSub EnSubcuadro(const CircuitoPia& c) {
    return {c.D133a230Tri,    c.D230a230Tri,     c.MonoA400,
            c.ValorPia,       c.SeccionPia,      c.ReceptorPia,
            c.PotenciaPia,    c.TipoConductoPia, c.TensionNominalAillPia,
            c.AislamientoPia, c.LongitudPia,     c.ConTuboPia,
            c.EncastadoPia,   c.SinEncastarPia,  c.ConductoEnterradoPia.toShort(),
            c.CparcialPia};
}

/// `n` counts the lines made so far.
DatosSubcuadro Subcuadro(int& n, bool deIga) {
    const qint16 tension = n / 28 % 2 ? Tension400 : Tension230;
    const CircuitoPia cable = Linea(n | 1, tension);
    DatosSubcuadro subcuadro = {tension,
                                cable.ValorPia.toShort(),
                                40,
                                cable.SeccionPia,
                                cable.PotenciaPia,
                                cable.TipoConductoPia,
                                cable.TensionNominalAillPia,
                                cable.AislamientoPia,
                                cable.ConTuboPia,
                                cable.EncastadoPia,
                                cable.SinEncastarPia,
                                cable.ConductoEnterradoPia,
                                cable.LongitudPia,
                                cable.CparcialPia,
                                CabeceraLlena.CaidaParcialIga + cable.CparcialPia};
    const std::optional completo = EstadoSeccion::Correcto;
    for (DiferencialSub& diferencial : subcuadro.DiferencialesSub) {
        const int d = n / MaxCircuitos;
        diferencial = {
            Sistema(d), Alternar<qint16>(d, {25, 40, 63}), Alternar<qint16>(d, {30, 300}), d % 5 == 0,
            Clase(d),   deIga ? completo : std::nullopt};
        for (CircuitoSub& circuito : diferencial.CircuitosSub) {
            circuito = EnSubcuadro(Linea(++n, diferencial.TensionDiferencialSub));
            circuito.EstadoDifSub = deIga ? std::nullopt : completo;
        }
    }
    return subcuadro;
}

} // namespace

ModeloProyecto ProyectoMayor() {
    ModeloProyecto modelo = {CabeceraLlena};
    int n = 0;
    for (qint16 d = 0; DiferencialCuadro & diferencial : modelo.Diferenciales) {
        diferencial = {.TieneSubcuadro = true,
                       .PiaSubcuadro = static_cast<qint16>(d % MaxCircuitos),
                       .TensionDif = Sistema(d),
                       .DifSinDiferencial = d == 5,
                       .Intensidad = Alternar<qint16>(d, {25, 40, 63}),
                       .Sensibilidad = Alternar<qint16>(d, {30, 300}),
                       .InterruptorDif = Alternar<qint16>(d, {32, 50, 80}),
                       .DifClasse = Clase(d)};
        for (CircuitoPia& circuito : diferencial.Circuitos)
            circuito = Linea(++n, diferencial.TensionDif);
        diferencial.Circuitos[diferencial.PiaSubcuadro].ReceptorPia = ReceptorSubcuadro;
        ++d;
    }
    for (DatosSubcuadro& subcuadro : modelo.SubcuadrosIga)
        subcuadro = Subcuadro(n, true);
    for (DatosSubcuadro& subcuadro : modelo.SubcuadrosPia)
        subcuadro = Subcuadro(n, false);
    return modelo;
}

void GuardarProyecto(BaseDatos& base, qint16 idProyecto, const ModeloProyecto& modelo) {
    MensajesSinUsuario mensajes;
    const EstadoEdicion estado = {.ProyectoNuevo = !ExisteProyecto(base, idProyecto),
                                  .NumeroDiferenciales = AEntero16(ContarDiferenciales(modelo.Cabecera))};
    std::ignore = GrabarProyecto(mensajes, base, idProyecto, modelo, estado);
}

std::vector<Filas> FilasDelProyecto(BaseDatos& base, qint16 idProyecto) {
    std::vector<Filas> tablas;
    for (const QString& tabla : TablasDeProyecto) {
        QStringList columnas = base.Consultar("SELECT * FROM " + tabla + " LIMIT 0").Cabecera().Nombres();
        columnas.removeOne("IdProyecto");
        tablas.push_back(base.Consultar("SELECT " + columnas.join(", ") + " FROM " + tabla +
                                            " WHERE IdProyecto = ? ORDER BY 1, 2, 3",
                                        {idProyecto}));
    }
    return tablas;
}

} // namespace ostrane
