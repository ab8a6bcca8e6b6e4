/*
 * Checks what a new project takes from the supply line's database, and how the command line is
 * read. The fixture stores a few lines in daz, Importar loads one into a fresh header, and Resumen
 * joins seven of its fields into one string, so that a case fits on a line. The company and the
 * technician come from base instead.
 */
#include "editor/Importacion.h"

#include "editor/Apertura.h"
#include "platform/os/Regional.h"
#include "support/Prueba.h"

namespace ostrane {
namespace {

class Importacion : public Prueba {
protected:
    Importacion() {
        daz.EjecutarGuion(R"(
            INSERT INTO DadesDAZ (IdDaz, SituaContadors)
                VALUES (1, 'En cada Planta'), (2, 'En cada Planta'), (3, 'Planta Baja'), (4, NULL);
            INSERT INTO DadesDAZ2 (IdDaz, ResistenciaTerra) VALUES (1, 12.5);
            INSERT INTO Contador VALUES (1, 5, 5, 1), (1, 2, 3, 2), (2, 0, 5, 1), (3, 0, 2, 1), (3, 1, 4, 1);
            INSERT INTO ServeisComuns (IdDaz, SubTipoContador, tensioliniaSC, igaSC, seccioSC, longitudSC)
                VALUES (1, 7, 230, 16, '2x6+6TT', 3), (1, 4, 400, 32, '4x10+10TT', 8);
            INSERT INTO LocalComercial (IdDaz, SubTipoContador, tensioliniaLC, igaLC, seccioLC, longitudLC)
                VALUES (1, 1, 230, 20, '2x6+6TT', 5), (1, 2, 400, 63, '4x25+16TT', 21.6);
            INSERT INTO Vivenda (IdDaz, SubTipoContador, tensioliniaV, igaV, seccioV, longitudV)
                VALUES (1, 2, 230, 40, '2x16+16TT', 30), (2, 1, 230, 25, '2x10+10TT', 14);
            INSERT INTO Parking (IdDaz, SubTipoContador, igaP) VALUES (3, 1, '');)");
    }

    DatosCabecera Importar(double linea, bool interior) {
        DatosCabecera cabecera{.ProyectoInterior = interior, .ProyectoDaz = linea};
        CargarDatosDAZ(base, daz, cabecera);
        return cabecera;
    }

    QString Resumen(double linea, bool interior) {
        const DatosCabecera c = Importar(linea, interior);
        return QStringList{c.UsoDestino,
                           c.TensionPrincipal,
                           TextoNumero(c.InterruptorGeneralAutomatico),
                           c.SeccionDerivacionIndividual,
                           TextoNumero(c.LongitudIga),
                           c.ResistenciaTierra,
                           TextoNumero(c.CaidaMaximaDI)}
            .join('|');
    }
};

TEST_F(Importacion, TomaElConsumidorDelProyectoYDejaEnBlancoLoQueFalta) {
    // The 400 V row gives "400/230", and in the next case a length of 21.6 is rounded to 22.
    EXPECT_EQ(Resumen(1, false), "SERVICIOS COMUNES|400/230|32|4x10+10TT|8|12,5|0,5");
    EXPECT_EQ(Resumen(1, true), "LOCAL COMERCIAL|400/230|63|4x25+16TT|22|12,5|0,5");
    EXPECT_EQ(Resumen(2, true), "VIVIENDAS|230|25|2x10+10TT|14||1,5");
    EXPECT_EQ(Resumen(3, true), "GARAJE|0|0||0||1");
    EXPECT_EQ(Resumen(3, false), "|0|0||0||1");
    EXPECT_EQ(Resumen(4, true), "|0|0||0||1");
    // No line has this number, and even the voltage drop stays at 0.
    EXPECT_EQ(Resumen(99, true), "|0|0||0||0");

    // A missing column costs only its own field. This goes last because the table stays changed.
    daz.Ejecutar("ALTER TABLE DadesDAZ2 DROP COLUMN ResistenciaTerra");
    EXPECT_EQ(Resumen(1, false), "SERVICIOS COMUNES|400/230|32|4x10+10TT|8||0,5");
}

TEST_F(Importacion, CopiaLaEmpresaYSuPrimerTecnico) {
    // The technician with the lowest number is expected, 2, although 4 was inserted first.
    base.EjecutarGuion(
        "INSERT INTO Empresa (IdEmpresa, Nombre) VALUES (1, 'Voltio');"
        "INSERT INTO Tecnicos (IdTecnico, Nombre, Categoria) VALUES (4, 'Eva', 'B'), (2, 'Íñigo', 'E')");
    const DatosCabecera c = Importar(1, false);
    EXPECT_EQ(c.IdTecnicoFirmante, 2);
    EXPECT_EQ(c.NombreEmpresa + c.NombreTecnico + c.CategoriaEmpresa, "VoltioÍñigoE");
}

TEST(LineaComando, SeLeeEnteraONoSeLee) {
    EXPECT_EQ(LeerLineaComando("Nuevo,0,12,Sencillo"), (OrdenExterna{true, 0, 12, true}));
    // Extra fields do not stop the reading, but both flags come out false for this line.
    EXPECT_EQ(LeerLineaComando("nuevo,35,12,sencillo,de,más"), (OrdenExterna{false, 35, 12, false}));
    // Too few fields, a number that is blank or not numeric, and 32768, one more than a qint16
    // holds, each reject the whole line.
    for (const char* linea : {"", "Modif,27", "Modif,27,0", "Modif,x,0,Completo", "Modif,32768,0,Completo",
                              "Nuevo,0,,Completo", "Nuevo,0,doce,Completo"})
        EXPECT_FALSE(LeerLineaComando(linea)) << linea;
}

} // namespace
} // namespace ostrane
