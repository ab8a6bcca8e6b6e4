/*
 * Prints the Quelix sheets to PDF and reads them back, to check their numbering, their text and
 * their use of space. The job in trabajo carries the state from call to call: NumPagina goes on
 * counting and ListaPdf gathers the files written. The tests of the circuit tables store a
 * project, choose the layout through UsoDestino and PotenciaInstalar, take the number of sheets
 * from CalculoPaginasQuelix5() and hand it to Hojas(), whose texts they then search. A count that
 * disagreed with the printing would show up as circuits lost or repeated.
 */
#include "PruebaDeDocumentos.h"

#include "design_report/Quelix.h"
#include "support/PdfLeido.h"
#include "support/Proyectos.h"

namespace ostrane {
namespace {

using namespace testing;

class ImprimirQuelix : public PruebaDeDocumentos {
protected:
    QStringList Anotados() const {
        // A copy, because replaceInStrings() changes the list it is called on and the job must
        // keep its full paths.
        QStringList nombres = trabajo.ListaPdf;
        return nombres.replaceInStrings(salida + '/', "");
    }
};

TEST_F(ImprimirQuelix, NumbersAndRecordsEachSheet) {
    trabajo.NumPagina = 3;
    peticion.Archivo = "Quelix21";
    // Names are made of the project, the running page, the document and the sheet within the call.
    // Starting after page 3, two sheets take 4 and 5, the call for none takes no number and the
    // last takes 6. The space after the folder must not reach the paths.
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
    // The first two garages are complete and the other three have no power, so of the three sheets
    // asked for just the first gets written and recorded before the error.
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
    // The closing dot keeps the search for G1 from also finding G10 or G84.
    base.EjecutarGuion("UPDATE DetalleProyecto SET ReceptorPia = 'Circuito G' || rowid || '.';"
                       "UPDATE SubcuadroIga SET ReceptorSub = 'Circuito I' || rowid || '.';"
                       "UPDATE Subcuadro SET ReceptorSub = 'Circuito D' || rowid || '.';"
                       "UPDATE CabeceraProyecto SET UsoDestino = 'TALLER'");
    // 84 + 224 + 336 = 644 circuits at five a sheet make 128.8, rounded up to 129.
    EXPECT_EQ(CalculoPaginasQuelix5(base, 12), 129);

    // The layout with the fullest sheets.
    base.EjecutarGuion("UPDATE CabeceraProyecto SET UsoDestino = 'VIVIENDAS', PotenciaInstalar = 50;"
                       "UPDATE CabeceraProyecto2 SET Basica = 0");
    const Textos hojas = Hojas(ImprimirQuelix5, CalculoPaginasQuelix5(base, 12));
    EXPECT_EQ(hojas.size(), 27U);
    // The limits are the circuits stored in each table. Exactly one match catches both a circuit
    // dropped between two sheets and one repeated on the next.
    for (const auto& [cuadro, circuitos] : {std::pair{'G', 84}, {'I', 224}, {'D', 336}})
        for (int i = 1; i <= circuitos; ++i)
            EXPECT_EQ(Veces(hojas, QString("Circuito %1%2.").arg(cuadro).arg(i)), 1) << cuadro << i;
}

TEST_F(ImprimirQuelix, TheCircuitTablesPrintLongNamesWhole) {
    // 90 characters, which tell one another apart only at their end.
    const QString largo =
        "MÁQUINAS DE CLIMATIZACIÓN DEL GIMNASIO, MOTORES DE LA PISCINA Y ALUMBRADO DEL MUSEO MUNICIPAL";
    GuardarProyecto(base, 12, ProyectoMayor());
    // A single arg() fills the lowest marker alone, so %1 is replaced while the %03d meant for
    // SQLite's printf stays as it is. The 86 characters kept, the letter of the table and three
    // digits add up to 90.
    base.EjecutarGuion(QString("UPDATE DetalleProyecto SET ReceptorPia = '%1G' || printf('%03d', rowid);"
                               "UPDATE SubcuadroIga SET ReceptorSub = '%1I' || printf('%03d', rowid);"
                               "UPDATE Subcuadro SET ReceptorSub = '%1D' || printf('%03d', rowid);"
                               "UPDATE CabeceraProyecto2 SET Basica = 0")
                           .arg(largo.left(86)));
    const auto nombres = [&](const char* tabla, const char* columna, QChar cuadro) {
        QStringList todos;
        // Rows without a rating are left out of the expected names. Comparing tabla with a QString
        // compares the text, where two char pointers would compare addresses.
        for (const Fila& fila : base.Consultar(
                 QString("SELECT %1 FROM %2 WHERE TRIM(%3) <> ''")
                     .arg(columna, tabla, tabla == QString("DetalleProyecto") ? "ValorPia" : "PiaSub")))
            todos << fila.Texto(columna);
        EXPECT_TRUE(todos.isEmpty() || (todos[0].size() == 90 && todos[0][86] == cuadro));
        return todos;
    };
    const QStringList receptores = nombres("DetalleProyecto", "ReceptorPia", 'G') +
                                   nombres("SubcuadroIga", "ReceptorSub", 'I') +
                                   nombres("Subcuadro", "ReceptorSub", 'D');
    // The fullest sheets, of the dwellings of elevated grade, and those of the common services.
    for (const char* formato :
         {"UsoDestino = 'VIVIENDAS', PotenciaInstalar = 50", "UsoDestino = 'SERVICIOS COMUNES'"}) {
        base.Ejecutar(QString("UPDATE CabeceraProyecto SET %1").arg(formato));
        trabajo.NumPagina = 0;
        const Textos hojas = Hojas(ImprimirQuelix5, CalculoPaginasQuelix5(base, 12));
        for (const QString& receptor : receptores)
            EXPECT_EQ(Veces(hojas, receptor), 1) << formato << " " << receptor.toStdString();
        // An ellipsis would mean that a name had been shortened to fit.
        EXPECT_EQ(Veces(hojas, "…"), 0) << formato;
    }
}

TEST_F(ImprimirQuelix, TheCircuitTablesGrowTheirRowsForLongNamesAndTakeTheSheetsCounted) {
    // Twenty-one circuits, with names of 90 characters that differ only at their end: of common letters, of
    // wide ones, and one word too wide for any line, which is broken where it must. The letter of the names
    // stays that of the table and nothing is cut: rows grow, sheets follow.
    ModeloProyecto piso = ProyectoMayor();
    piso.SubcuadrosIga = {};
    piso.SubcuadrosPia = {};
    // Three differentials of seven circuits remain, which gives the 21 names asserted below.
    std::fill(piso.Diferenciales.begin() + 3, piso.Diferenciales.end(), DiferencialCuadro());
    for (const QString& largo :
         {QString("MÁQUINAS DE CLIMATIZACIÓN DEL GIMNASIO, MOTORES DE LA PISCINA Y ALUMBRADO DEL MUSEO MUNI")
              .left(87),
          QString(
              "MÁQUINAS DEL MUSEO MUNICIPAL DE MÚSICA MODERNA, MONTACARGAS, MOTORES Y WC DEL MIRADOR MAYOR")
              .left(87),
          QString("MÁQUINAS WMW MMW WWM MWM ").repeated(4).left(87), QString("W").repeated(87)}) {
        // Numbers run from 101 to 121, so each adds three digits to the 87 characters and every
        // name has 90.
        int numero = 100;
        QStringList nombres;
        for (DiferencialCuadro& diferencial : piso.Diferenciales)
            for (CircuitoPia& circuito : diferencial.Circuitos)
                if (circuito.Presente())
                    nombres << (circuito.ReceptorPia = largo + QString::number(++numero));
        ASSERT_EQ(nombres.size(), 21);
        ASSERT_EQ(nombres[0].size(), 90);
        GuardarProyecto(base, 12, piso);
        for (const char* formato :
             {"UsoDestino = 'VIVIENDAS', PotenciaInstalar = 50",
              "UsoDestino = 'VIVIENDAS', PotenciaInstalar = 5", "UsoDestino = 'SERVICIOS COMUNES'"}) {
            SCOPED_TRACE(formato);
            base.EjecutarGuion(
                QString("UPDATE CabeceraProyecto SET %1; UPDATE CabeceraProyecto2 SET Basica = 0")
                    .arg(formato));
            trabajo.NumPagina = 0;
            // The loop over ListaPdf further down would otherwise go through the sheets of the
            // earlier layouts too.
            trabajo.ListaPdf.clear();
            // Each sheet takes its one page, which Hojas() requires.
            const Textos hojas = Hojas(ImprimirQuelix5, CalculoPaginasQuelix5(base, 12));
            for (const QString& nombre : nombres)
                if (nombre.contains(' ')) {
                    EXPECT_EQ(Veces(hojas, nombre), 1) << nombre.toStdString();
                }
            EXPECT_EQ(Veces(hojas, "…"), 0);
            for (const QString& ruta : trabajo.ListaPdf) {
                const PdfLeido hoja(ruta);
                for (const PdfLeido::Palabra& palabra : hoja.Palabras(1)) {
                    // The first three names begin with this word, so it stands for their letter
                    // size; the fourth does not contain it.
                    if (palabra.Texto == "MÁQUINAS") {
                        EXPECT_GT(palabra.Caja.height(), 2.7) << "as tall as 7 points";
                    }
                }
            }
        }
    }
}

TEST_F(ImprimirQuelix, OtherUsesGiveEachOfTheirFiveCircuitsASheetAllItsDataInReadableBoxes) {
    ModeloProyecto taller = ProyectoMayor();
    taller.SubcuadrosIga = {};
    taller.SubcuadrosPia = {};
    // One differential with seven circuits remains: five go on the first sheet, and circuits 6 and
    // 7 on the second.
    std::fill(taller.Diferenciales.begin() + 1, taller.Diferenciales.end(), DiferencialCuadro());
    taller.Diferenciales[0].Circuitos.at(2).ReceptorPia =
        "TOMAS DE CORRIENTE DE LA ZONA DE PRODUCCIÓN CON BASES INDUSTRIALES DE 16 A Y 32 A";
    GuardarProyecto(base, 12, taller);
    ASSERT_EQ(CalculoPaginasQuelix5(base, 12), 2);

    const Textos hojas = Hojas(ImprimirQuelix5, 2);
    EXPECT_THAT(hojas[0],
                AllOf(HasSubstr("locales, industrias y otros usos"),
                      HasSubstr("Circuito n.º 3 TOMAS DE CORRIENTE DE LA ZONA DE PRODUCCIÓN CON BASES "
                                "INDUSTRIALES DE 16 A Y 32 A Potencia prevista"),
                      HasSubstr("Circuito n.º 5"), Not(HasSubstr("Circuito n.º 6"))));
    EXPECT_THAT(hojas[1], AllOf(HasSubstr("Circuito n.º 6"), HasSubstr("Circuito n.º 7"),
                                Not(HasSubstr("Circuito n.º 8"))));
    const CircuitoPia& primero = taller.Diferenciales[0].Circuitos[0];
    EXPECT_THAT(hojas[0],
                HasSubstr(QString("Sección %1 mm² Material Cu").arg(primero.SeccionPia).toStdString()));
    // Readable: even a long name keeps the letter of the values of every form, 9 points.
    const PdfLeido pdf(trabajo.ListaPdf[0]);
    const auto& palabras = pdf.Palabras(1);
    const auto tomas = std::ranges::find(palabras, "TOMAS", &PdfLeido::Palabra::Texto);
    ASSERT_NE(tomas, palabras.end());
    EXPECT_GT(tomas->Caja.height(), 3.5);
    double ultima = 0;
    // Keeps the top of the last match in reading order, which belongs to the lowest circuit on the
    // sheet; tops grow downwards.
    for (const PdfLeido::Palabra& palabra : palabras)
        if (palabra.Texto == "Calibre")
            ultima = palabra.Caja.top();
    EXPECT_GT(ultima, 180) << "the sheet is used down towards its title block";
}

} // namespace
} // namespace ostrane
