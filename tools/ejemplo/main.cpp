// ejemplo DATABASE: adds the three example projects to a project database that holds data/example/quelix.sql.

#include "Montaje.h"

#include <QFile>

#include <iostream>

using namespace ostrane;

namespace {

// Gives a name to the last value of a Linea, which is false when left out.
constexpr bool Trifasica = true;

// clang-format off
void Vivienda(BaseDatos& base) {
    // Only what the registers do not hold is given here: the constructor of Montaje looks up
    // technician 2 and client 1 and adds their data and those of the company. The designated names
    // must keep the order in which DatosCabecera declares them.
    Montaje proyecto(base, {
        .IdTecnicoFirmante = 2, .CaidaMaximaDI = 1, .IdCliente = 1,
        .UsoDestino = "VIVIENDAS", .Superficie = 95, .Presupuesto = 4350, .TipoTramite = 1,
        .SeccionDerivacionIndividual = "2x16+16TT", .ResistenciaTierra = "15",
        .Circuito1 = "Luz", .Circuito2 = "Fuerza", .Numero1 = "1", .Numero2 = "1",
        .Intensidad1 = "40", .Intensidad2 = "40", .Sensibilidad1 = "30", .Sensibilidad2 = "30",
        .DescripcionSpd = "Permanente", .CategoriaMantenimiento = 1,
        .ComentariosMemoria = "Vivienda de electrificación elevada, con previsión de aire acondicionado.",
        .CaracteristicasEdificio = "Vivienda en edificio plurifamiliar",
        .FechaProyecto = "12/01/2026", .ComunidadAutonoma = "MADRID"});
    // The main line has no receptor, hence the empty braces: 40 A over 17 m on a single phase. Its
    // section is the "2x16+16TT" of the header.
    proyecto.Derivacion({{}, 40, 17});
    // Numero1 and Numero2 of the header count the differentials: one for "Luz" and one for
    // "Fuerza" match the two calls here. A call added or removed should be matched there.
    proyecto.Diferencial({30, "Clase A", {{"ALUMBRADO", 10, 18},
                                          {"TOMAS DE USO GENERAL", 16, 20},
                                          {"COCINA Y HORNO", 25, 9},
                                          {"LAVADORA", 20, 11},
                                          {"TOMAS DE BAÑO Y COCINA", 16, 14}}});
    proyecto.Diferencial({30, "Clase A", {{"AIRE ACONDICIONADO", 25, 12},
                                          {"SECADORA", 16, 11},
                                          {"TERMO ELÉCTRICO", 16, 8}}});
    // Saving comes last, because what is added to the model afterwards would not be stored.
    proyecto.Grabar();
}

// The example with the widest cover: a three-phase supply, a representative, a differential that
// mixes one and three phases, and sub-panels of both kinds.
void Tienda(BaseDatos& base) {
    // Numero2 is "2" and Sensibilidad2 "30/300" because the second and third differentials below,
    // of 30 and 300, both belong to "Fuerza".
    Montaje proyecto(base, {
        .IdTecnicoFirmante = 1, .CaidaMaximaDI = 1.5, .IdCliente = 2,
        .NombreRepresentante = "Tomás Supuesto Vidal", .DniRepresentante = "00000006Y",
        .TelefonoRepresentante = "600000207", .ViaRepresentante = "Calle", .DireccionRepresentante = "del Horno",
        .NumeroRepresentante = "15", .PisoRepresentante = "2º", .PuertaRepresentante = "C",
        .PoblacionRepresentante = "Pruebas del Río", .CPRepresentante = "45999", .ProvinciaRepresentante = "Toledo",
        .Aforo = 25,
        .UsoDestino = "LOCAL COMERCIAL", .Superficie = 180, .Presupuesto = 12840.5, .PotAnterior = 13.86,
        .TipoTramite = 2,
        .SeccionDerivacionIndividual = "4x16+16TT", .ResistenciaTierra = "10",
        .Circuito1 = "Luz", .Circuito2 = "Fuerza", .Numero1 = "1", .Numero2 = "2", .DifSubCap1 = 1, .DifSubCap2 = 3,
        .Intensidad1 = "40", .Intensidad2 = "40", .Sensibilidad1 = "30", .Sensibilidad2 = "30/300",
        .DescripcionSpd = "Tipo 2", .TipoSPD = 2, .PlanosPlanta = 1,
        .EmpresaMantenimiento = "Instalaciones Ejemplo, S.L.", .ReicMantenimiento = "EI-000123",
        .CategoriaMantenimiento = 2,
        .ObservacionesCertificado = "Ampliación de potencia por la instalación de un horno en el obrador.",
        .ComentariosMemoria = "El obrador y el almacén tienen cada uno su subcuadro.",
        .CaracteristicasEdificio = "Panadería con obrador",
        .FechaProyecto = "09/02/2026", .ComunidadAutonoma = "OTRAS"});
    proyecto.Derivacion({{}, 50, 22, Trifasica});
    // The supply is three-phase, but these three lines are not, so the differential stays at
    // Tension230.
    proyecto.Diferencial({30, "Clase A", {{"ALUMBRADO", 10, 20},
                                          {"ALUMBRADO DE EMERGENCIA", 10, 16},
                                          {"RÓTULO", 10, 12}}});
    // The air conditioner raises the group to Tension400, and the sockets beside it become a
    // single-phase circuit under 400.
    proyecto.Diferencial({30, "Clase A", {{"AIRE ACONDICIONADO", 16, 15, Trifasica},
                                          {"TOMAS DE USO GENERAL", 16, 18}}});
    // The line to ReceptorSubcuadro feeds the panel described in the second argument, through 14 m
    // at 25 A; EXTRACCIÓN is an ordinary circuit of the same differential. As this is the third
    // call, the sub-panel is kept at index 2.
    proyecto.Diferencial({300, "Clase A", {{ReceptorSubcuadro, 25, 14, Trifasica},
                                           {"EXTRACCIÓN", 10, 10, Trifasica}}},
                         {{30, "Clase A", {{"CÁMARA FRIGORÍFICA", 16, 6, Trifasica},
                                           {"ALUMBRADO", 10, 9},
                                           {"TOMAS DE USO GENERAL", 16, 8}}}});
    // This sub-panel hangs from the IGA and not from a differential, so its feeding line is given
    // here. Its three groups come out at Tension230, Tension400 and Tension400, the last because
    // of the motor. Its total drop adds that of the main line, set by Derivacion above.
    proyecto.SubcuadroDeIga({{}, 40, 16, Trifasica},
                            {{30, "Clase A", {{"ALUMBRADO", 10, 12}, {"TOMAS DE USO GENERAL", 16, 10}}},
                             {30, "Clase A", {{"COCINA Y HORNO", 32, 7, Trifasica}}},
                             {30, "Clase B", {{"MOTOR", 16, 9, Trifasica}, {"TERMO ELÉCTRICO", 16, 5}}}});
    proyecto.Grabar();
}

/// Its derivation line is that of the first meter of data/example/daz.sql.
void ServiciosComunes(BaseDatos& base) {
    Montaje proyecto(base, {
        .IdTecnicoFirmante = 1, .CaidaMaximaDI = 1, .IdCliente = 3,
        .NombreRepresentante = "Elena Figurada Ros", .DniRepresentante = "00000007F",
        .TelefonoRepresentante = "600000208", .ViaRepresentante = "Avenida", .DireccionRepresentante = "del Amperio",
        .NumeroRepresentante = "20", .PisoRepresentante = "2º", .PuertaRepresentante = "A",
        .PoblacionRepresentante = "Villaejemplo", .CPRepresentante = "28999", .ProvinciaRepresentante = "Madrid",
        .UsoDestino = "SERVICIOS COMUNES", .Superficie = 260, .Presupuesto = 28900, .TipoTramite = 1,
        .SeccionDerivacionIndividual = "4x10+10TT", .ResistenciaTierra = "12",
        .Circuito1 = "Luz", .Circuito2 = "Fuerza", .Numero1 = "1", .Numero2 = "2",
        .Intensidad1 = "40", .Intensidad2 = "40", .Sensibilidad1 = "30", .Sensibilidad2 = "30/300",
        .DescripcionSpd = "Tipo 1+2", .TipoSPD = 1, .CroquisTraçat = 1,
        .EmpresaMantenimiento = "Instalaciones Ejemplo, S.L.", .ReicMantenimiento = "EI-000123",
        .CategoriaMantenimiento = 1,
        .ObservacionesCertificado = "Incluye la línea general de alimentación y la centralización de contadores.",
        .ComentariosMemoria = "Edificio de cuatro plantas con 16 viviendas, dos locales y garaje.",
        .CaracteristicasEdificio = "Edificio de viviendas",
        .FechaProyecto = "16/03/2026", .ComunidadAutonoma = "MADRID", .ProyectoDaz = 1});
    // These 25 A, the 6 m and the section "4x10+10TT" repeat what the meter in daz.sql says, so a
    // change there has to be made here too.
    proyecto.Derivacion({{}, 25, 6, Trifasica});
    proyecto.Diferencial({30, "Clase A", {{"ALUMBRADO DE ESCALERA", 10, 24},
                                          {"ALUMBRADO DE EMERGENCIA", 10, 24},
                                          {"PORTERO AUTOMÁTICO", 10, 8},
                                          {"TOMAS DE USO GENERAL", 16, 12}}});
    // The lift and the pressure pumps each have a differential of their own, and being three-phase
    // lines they set it to Tension400.
    proyecto.Diferencial({300, "Clase B", {{"ASCENSOR", 20, 22, Trifasica}}});
    proyecto.Diferencial({30, "Clase A", {{"GRUPO DE PRESIÓN", 10, 14, Trifasica}}});
    proyecto.Grabar();
}
// clang-format on

} // namespace

int main(int argc, char** argv) try {
    if (argc != 2)
        throw std::invalid_argument("usage: ejemplo DATABASE");
    BaseDatos base;
    // decodeName turns the bytes of the argument into a file name as Qt expects it, so accented
    // paths work.
    base.Abrir(QFile::decodeName(argv[1]));
    // SQLite then does not wait for the disk at each write. That is quicker, but a power cut may
    // damage the file, which matters little for examples that can be made again.
    base.Ejecutar("PRAGMA synchronous = OFF");
    // The order decides the numbers, since each project takes the next free one when it is saved.
    Vivienda(base);
    Tienda(base);
    ServiciosComunes(base);
} catch (const std::exception& fallo) {
    // Wrong usage and a missing register row both end here with code 1. The database object
    // belongs to the try block, so it is already destroyed by now. Reaching the end of the block
    // returns 0.
    std::cerr << fallo.what() << '\n';
    return 1;
}
