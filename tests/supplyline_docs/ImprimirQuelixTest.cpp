#include "PruebaDeDocumentos.h"

#include "design_report/Quelix.h"
#include "support/Proyectos.h"

namespace ostrane {
namespace {

using namespace testing;

class ImprimirQuelix : public PruebaDeDocumentos {
protected:
    QStringList Anotados() const {
        QStringList nombres = trabajo.ListaPdf;
        return nombres.replaceInStrings(salida + '/', "");
    }
};

TEST_F(ImprimirQuelix, NumbersAndRecordsEachSheet) {
    trabajo.NumPagina = 3;
    peticion.Archivo = "Quelix21";
    ImprimirQuelix2(entorno, trabajo, peticion, 1, salida + ' ', 2);
    ImprimirQuelix3(entorno, trabajo, peticion, 1, salida, 0);
    ImprimirQuelix5(entorno, trabajo, peticion, 1, salida, 1);

    EXPECT_EQ(Anotados(), (QStringList{"12_4_Quelix21_1.pdf", "12_5_Quelix21_2.pdf", "12_6_Quelix5_1.pdf"}));
    EXPECT_THAT(trabajo.ListaPdf, Each(Truly(ExisteArchivo)));
    EXPECT_EQ(trabajo.NumPagina, 6);
}

TEST_F(ImprimirQuelix, FillsTheDerivationsOfItsOwnLine) {
    base.EjecutarGuion("INSERT INTO CabeceraProyecto (IdProyecto) VALUES (12);"
                       "INSERT INTO CabeceraProyecto2 (IdProyecto, ProyectoDaz) VALUES (12, 8)");
    Edificio(daz, 7).Anadir(Edificio::Vivienda, {{"TipusCable", "DE LA SEGUNDA"}});
    PrepararDerivaciones(daz, 8);
    EXPECT_THAT(Hojas(ImprimirQuelix3, 1), ElementsAre(HasSubstr("DE LA SEGUNDA")));
}

TEST_F(ImprimirQuelix, TellsItsCallerOfAFailure) {
    Edificio(daz, 7).Anadir(Edificio::Garaje, {}, 2).Anadir(Edificio::Garaje, {{"Watts", Valor()}}, 3);
    EXPECT_THROW(ImprimirQuelix4(entorno, trabajo, peticion, 1, salida, 3), Error);
    EXPECT_EQ(Anotados(), QStringList{"12_1_Doc_1.pdf"});

    BorrarArchivo(Ruta("rpt/rptQuelix2.rpt"));
    EXPECT_THROW(ImprimirQuelix2(entorno, trabajo, peticion, 1, " ", 2), Error);
    EXPECT_EQ(trabajo.NumPagina, 2) << "the loop stops at the sheet that fails";
    EXPECT_EQ(trabajo.ListaPdf.size(), 1) << "printed sheets are not recorded";
}

TEST_F(ImprimirQuelix, ListsEveryCircuitOfTheLargestProjectOnce) {
    GuardarProyecto(base, 12, ProyectoMayor());
    base.EjecutarGuion("UPDATE DetalleProyecto SET ReceptorPia = 'Circuito G' || rowid || '.';"
                       "UPDATE SubcuadroIga SET ReceptorSub = 'Circuito I' || rowid || '.';"
                       "UPDATE Subcuadro SET ReceptorSub = 'Circuito D' || rowid || '.';"
                       "UPDATE CabeceraProyecto SET UsoDestino = 'TALLER'");
    EXPECT_EQ(CalculoPaginasQuelix5(base, 12), 129);

    // The layout with the fullest sheets.
    base.EjecutarGuion("UPDATE CabeceraProyecto SET UsoDestino = 'VIVIENDAS', PotenciaInstalar = 50;"
                       "UPDATE CabeceraProyecto2 SET Basica = 0");
    const Textos hojas = Hojas(ImprimirQuelix5, CalculoPaginasQuelix5(base, 12));
    EXPECT_EQ(hojas.size(), 27U);
    for (const auto& [cuadro, circuitos] : {std::pair{'G', 84}, {'I', 224}, {'D', 336}})
        for (int i = 1; i <= circuitos; ++i)
            EXPECT_EQ(Veces(hojas, QString("Circuito %1%2.").arg(cuadro).arg(i)), 1) << cuadro << i;
}

} // namespace
} // namespace ostrane
