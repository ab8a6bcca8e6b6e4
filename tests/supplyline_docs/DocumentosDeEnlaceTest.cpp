#include "PruebaDeDocumentos.h"

#include "design_report/Quelix.h"
#include "supplyline_docs/MemoriaDaz.h"
#include "support/Proyectos.h"

#include <QLocale>
#include <QRegularExpression>

namespace ostrane {
namespace {

using namespace testing;

class DocumentosDeEnlace : public PruebaDeDocumentos {
protected:
    DocumentosDeEnlace() {
        base.EjecutarGuion(
            "INSERT INTO CabeceraProyecto (IdProyecto) VALUES (12);"
            "INSERT INTO CabeceraProyecto2 (IdProyecto, ProyectoDaz, Presupuesto) VALUES (12, 7, 12500.5)");
    }

    void Construir() {
        PrepararQuelix2(base, daz, 12, 7, 1);
        PrepararDerivaciones(daz, 7);
        PrepararQuelix3(daz, 7, 1);
        PrepararQuelix4(daz, 7, 0, 1);
        PrepararMemoriaDAZ(daz, 7);
    }

    Edificio edificio{daz, 7};
};

class PorContadores : public DocumentosDeEnlace, public WithParamInterface<int> {};
INSTANTIATE_TEST_SUITE_P(Edificios, PorContadores, Values(0, 18, 19, 37, 54, 55, 80),
                         PrintToStringParamName());

// Every consumer must have one row in part 3, and its name must appear once in part 4, in the
// diagram and in the memoria, however the rows are split over sheets. The count of 0 is a case
// too: the documents are still printed, with no names.
TEST_P(PorContadores, MakesThePagesCountedAndListsEveryConsumerOnce) {
    edificio.AnadirVariados(GetParam());
    const Juego juego = Todos();

    EXPECT_EQ(Veces(juego.Partes[3], "H07Z1-K"), GetParam());
    // The search goes past the last consumer to prove that no surplus name is printed. With 18
    // consumers, names 0 to 17 must appear once and names 18 to 54 not at all; the comparison i <
    // GetParam() supplies that 1 or 0.
    for (const Textos& documento : {juego.Partes[4], juego.Esquema, Textos{juego.Memoria}})
        for (int i = 0; i <= std::max(54, GetParam()); ++i)
            EXPECT_EQ(Veces(documento, Edificio::NombreDe(7, i)), i < GetParam()) << i;
    // Every sheet but the last announces another, so a diagram of one sheet must not say it.
    EXPECT_EQ(Veces(juego.Esquema, "Sigue en la hoja"), std::ssize(juego.Esquema) - 1);
}

// The expected texts follow from the consumers added here. The basic dwellings are 3 of 5,75 kW
// and 1 of 11,5, which give 28,75; the elevated ones are 2 of 9,2, which give 18,4; together they
// make the 47,15 of the sheet. A premises of 8000 W on 80 m² has 100 W/m², and two of them 16 kW.
TEST_F(DocumentosDeEnlace, ShowsEachFigureUnderItsHeading) {
    edificio.Anadir(Edificio::Vivienda, {{"Comentari", "Con recarga"}}, 3)
        .Anadir(Edificio::Vivienda, {{"Kw", 11.5}, {"Basica", 1}})
        .Anadir(Edificio::Vivienda, {{"Kw", 9.2}}, 2)
        .Anadir(Edificio::Servicios)
        .Anadir(Edificio::Garaje)
        .Anadir(Edificio::Comercio, {{"Descripcio", "BAR; terraza"}, {"Watts", 8000}}, 2);
    const Juego juego = Todos();

    EXPECT_THAT(juego.Partes[1][0],
                AllOf(HasSubstr("electrificación básica 4 Suma de sus potencias 28,75 kW"),
                      HasSubstr("electrificación elevada 2 Suma de sus potencias 18,4 kW")));
    EXPECT_THAT(
        juego.Partes[2][0],
        AllOf(HasSubstr(
                  "Básica 1 3 5,75 17,25 Básica 2 1 11,5 11,5 Elevada 1 2 9,2 18,4 Suma de esta hoja 47,15"),
              HasSubstr("Ascensores 4,5 kW"), HasSubstr("Forzada 1 400 23 9,2"),
              HasSubstr("Comercial u oficinas 1 2 80 100 16"), HasSubstr("12.500,50 €"),
              Not(HasSubstr("Natural"))));
    // The 10 single-phase meters are 6 dwellings, 1 of common services, 1 garage and 2 premises.
    EXPECT_THAT(juego.Partes[3][0],
                AllOf(HasSubstr("Conductores 3x150 mm² · Cu"), HasSubstr("Monofásicos 10"),
                      HasSubstr("X Planta baja"), HasSubstr("X Centralización modular"),
                      HasSubstr("10 T.P. 9,2 2x16 Cu H07Z1-K (AS) 0,47 63"),
                      HasSubstr("T.P. 2x16 X 40 6 40 30")));
    // Part 4 prints the semicolon of the name as a comma, while the memoria below keeps it.
    EXPECT_THAT(juego.Partes[4][0],
                HasSubstr("BAR, terraza 8 9,2 230 2x16+16TT Cu 0,75 T.P. 40 1 12 0,47 63 40 40/30"));
    EXPECT_THAT(juego.Esquema[0], HasSubstr("2x16+16TT mm² 40 A 40 A · 30 mA 5,75 FINCA7-00 Con recarga"));
    // The current of 34,78 A is 8000 W at 230 V with a power factor of 1.
    EXPECT_THAT(juego.Memoria, HasSubstr("BAR; terraza Comercio 80 8 1 34,78 12 110,4 0,47 0,71 2x16+16TT"));
}

TEST_F(DocumentosDeEnlace, FitsTwoLinesFullSheetsAndTheLongestTexts) {
    const QString largo = QString("Texto tan largo como cabe en la columna. ").repeated(6);
    const Registro textos{{"Descripcio", largo},
                          {"Comentari", largo},
                          {"TipusCable", largo},
                          {"Disjuntor", largo},
                          {"Seccio", "4x240+120TT"}};
    ModeloProyecto mayor = ProyectoMayor();
    mayor.Cabecera.ProyectoDaz = 7;
    // The phrase has 41 characters, so largo has 246 and these two header texts 7380 each.
    mayor.Cabecera.ComentariosMemoria = mayor.Cabecera.ObservacionesCertificado = largo.repeated(30);
    GuardarProyecto(base, 12, mayor);
    // Of the largest project, the rows of these three tables go; its header, with the long texts,
    // stays.
    base.EjecutarGuion("DELETE FROM DetalleProyecto; DELETE FROM Subcuadro; DELETE FROM SubcuadroIga");
    Edificio(daz, 8, {{"TipusCableTotal", largo}, {"EmplazaContadors", largo}}).AnadirVariados(24);
    daz.Ejecutar("UPDATE DadesDAZ2 SET EtiquetaDaz = ?", {largo});
    for (const double kw : {6, 7, 8}) {
        edificio.Anadir(Edificio::Vivienda, {{"Kw", kw}, {"Nocturna", "SI"}});
        edificio.Anadir(Edificio::Vivienda, {{"Kw", kw}}).Anadir(Edificio::Vivienda, {{"Kw", kw + 4}});
        edificio.Anadir(Edificio::Comercio, {{"Metros", kw * 10}})
            .Anadir(Edificio::Industria, {{"Metros", kw * 10}});
    }
    edificio.Anadir(Edificio::Servicios, textos)
        .Anadir(Edificio::Garaje, textos)
        .Anadir(Edificio::Garaje, {{"VentForz", "NO"}});
    peticion.Daz2 = 8;

    const Juego juego = Todos();
    EXPECT_THAT(juego.Partes[1][0], HasSubstr("alimentación n.º 8"));
    EXPECT_THAT(juego.Partes[4][0], HasSubstr("Segunda línea general de alimentación 123,46"));
    // The certificate adds up both lines: 2 × 155,88 kW admissible is 311,76, and 2 × 100 kW
    // original is 200.
    EXPECT_THAT(juego.Certificado, AllOf(HasSubstr("alimentación n.º 8"), HasSubstr("admisibles 311,76 kW"),
                                         HasSubstr("originales 200 kW")));
}

TEST_F(DocumentosDeEnlace, TheLastSheetOfTheLoadForecastTotalsAllAsTheLineIsCalculated) {
    // Three dwellings with powers of their own and two groups of 8 make five rows, which together
    // with the premises take the forecast to a second sheet. The totals on that last sheet have to
    // cover the rows of the first as well.
    for (const double kw : {6.9, 7.36, 8.05})
        edificio.Anadir(Edificio::Vivienda, {{"Kw", kw}, {"Basica", 1}});
    edificio.Anadir(Edificio::Vivienda, {{"Kw", 5.75}, {"Basica", 1}}, 8)
        .Anadir(Edificio::Vivienda, {{"Kw", 9.2}, {"Basica", 0}}, 8)
        .Anadir(Edificio::Comercio, {{"Watts", 4000}, {"Metros", 40}})
        .Anadir(Edificio::Comercio, {{"Watts", 9200}, {"Metros", 0}});
    // The line's own power is set apart from the forecast of 120,01 kW, so that the last sheet
    // shows whether it prints each under its own heading.
    daz.Ejecutar("UPDATE DadesDAZ SET PotenciaTotal = 111.01");

    const Textos hojas = Todos().Partes[2];
    // The size is asserted, not just expected, because the checks below read the second sheet.
    ASSERT_EQ(hojas.size(), 2u);
    // A premises without a surface keeps its power, and blanks nothing else.
    EXPECT_THAT(hojas[0],
                AllOf(HasSubstr("Comercial u oficinas 1 1 sin dato sin dato 9,2 Comercial u oficinas 2 1 "
                                "40 100 4 Suma de esta hoja 13,2"),
                      Not(HasSubstr("ITC-BT-10, con todas"))));
    // 19 dwellings of 141,91 kW in all: 7,4689 kW on average, times 14,3; 7,47 would give 106,82.
    EXPECT_THAT(hojas[1],
                AllOf(HasSubstr("Viviendas 19 Suma de sus potencias 141,91 kW Potencia media 7,469 kW "
                                "Coeficiente de simultaneidad 14,3 Previsión de las viviendas 106,81 kW"),
                      HasSubstr("Locales 13,2 kW Potencia prevista 120,01 kW"),
                      HasSubstr("Potencia de la línea en la parte 3 111,01 kW")));
}

/// The figures that the pattern's groups take from the text, as numbers: "7,47" is 7.47, a group not found 0.
std::vector<double> Cifras(const std::string& texto, const QString& patron) {
    const QRegularExpressionMatch hallado = QRegularExpression(patron).match(QString::fromStdString(texto));
    EXPECT_TRUE(hallado.hasMatch()) << patron.toStdString() << " in " << texto;
    std::vector<double> cifras;
    // An optional group that matched nothing before the last one captured is read as 0 and keeps
    // its place, so the callers' indexes hold. The thousands dots go before the comma becomes a
    // point: "12.500,50" turns into 12500,50 and then 12500.5. The other way round, the decimal
    // point would be lost.
    for (int i = 1; i <= hallado.lastCapturedIndex(); ++i)
        cifras.push_back(hallado.captured(i).remove('.').replace(',', '.').toDouble());
    return cifras;
}

// Rounds to hundredths, as the results are printed. A whole number of hundredths divided by 100 is
// the same double that reading "106,81" gives, which lets the tests compare with EXPECT_EQ and no
// tolerance.
double EnCentesimas(double valor) {
    return std::round(valor * 100) / 100;
}

// Someone who repeats the sums with the figures on the paper must reach the results on the paper.
// The test therefore reads both the operands and the results from the printed text, and never
// compares with the stored powers.
TEST_F(DocumentosDeEnlace, TheForecastsPrintedFiguresGiveItsPrintedResults) {
    const QString cifra = R"(([\d.]+(?:,\d+)?))";
    // Several powers fall on half a hundredth of a kilowatt: 9,125, 1,005 and 3,015. Those are the
    // values where rounding before or after adding gives different totals.
    edificio.Anadir(Edificio::Vivienda, {{"Kw", 5.75}, {"Basica", 1}}, 8)
        .Anadir(Edificio::Vivienda, {{"Kw", 9.2}, {"Basica", 0}}, 8)
        .Anadir(Edificio::Vivienda, {{"Kw", 6.9}, {"Basica", 1}})
        .Anadir(Edificio::Vivienda, {{"Kw", 7.36}, {"Basica", 1}})
        .Anadir(Edificio::Vivienda, {{"Kw", 8.05}, {"Basica", 1}})
        .Anadir(Edificio::Garaje, {{"Watts", 9125}, {"Metros", 400}, {"VentForz", "SI"}})
        .Anadir(Edificio::Garaje, {{"Watts", 1005}, {"Metros", 100}, {"VentForz", "NO"}})
        .Anadir(Edificio::Comercio, {{"Watts", 1005}, {"Metros", 10.05}})
        .Anadir(Edificio::Comercio, {{"Watts", 3015}, {"Metros", 30.15}});
    const Textos hojas = Todos().Partes[2];
    const std::string& ultima = hojas.back();

    const auto media = Cifras(ultima, "Potencia media " + cifra + " kW Coeficiente de simultaneidad " +
                                          cifra + " Previsión de las viviendas " + cifra + " kW");
    EXPECT_EQ(EnCentesimas(media[0] * media[1]), media[2]);
    // The three figures are the surface, the watts per square metre and the power in kW, hence the
    // division by 1000. The 9125 W on 400 m² are 22,8125 W/m², a ratio that has to be printed with
    // enough decimals to give back the printed power.
    for (const char* ventilacion : {"Forzada", "Natural"}) {
        const auto garaje =
            Cifras(hojas[0], QString(ventilacion) + " 1 " + cifra + " " + cifra + " " + cifra);
        EXPECT_EQ(EnCentesimas(garaje[0] * garaje[1] / 1000), garaje[2]) << ventilacion;
    }
    // Both %1 of a pattern take the same group, so the first two figures are the rows and the
    // third is the total of the sheet. The premises add up to 1,005 + 3,015 = 4,02 kW, but rows
    // printed as 1,01 and 3,02 would call for 4,03.
    for (const QString tabla :
         {"Forzada 1 400 [\\d,]+ %1 Natural 1 100 [\\d,]+ %1",
          "Comercial u oficinas 1 1 10,05 100 %1 Comercial u oficinas 2 1 30,15 100 %1"}) {
        const auto suma = Cifras(hojas[0], tabla.arg(cifra) + " Suma de esta hoja " + cifra);
        EXPECT_EQ(EnCentesimas(suma[0] + suma[1]), suma[2]) << tabla.toStdString();
    }
    // The common services may be absent from the text, as this building has none. Their group then
    // counts as 0 in the second place, and the total is still the fifth figure.
    const auto prevision =
        Cifras(ultima, "Previsión de las viviendas " + cifra + " kW Servicios generales (?:" + cifra +
                           " kW )?Garajes " + cifra + " kW Locales " + cifra + " kW Potencia prevista " +
                           cifra + " kW");
    EXPECT_EQ(EnCentesimas(prevision[0] + prevision[1] + prevision[2] + prevision[3]), prevision[4]);
}

/// 90 characters, which tell one another apart only at their end.
QString NombreLargo(int numero) {
    // The number is padded to two digits, so that no name is contained in another: a name ending
    // in 1 would also be found in the one ending in 10.
    return QString(
               "VIVIENDA DÚPLEX CON TRASTERO EN PLANTA BAJA TERRAZA AL PATIO INTERIOR Y PLAZA DE GARAJE %1")
        .arg(numero, 2, 10, QChar('0'));
}

TEST_F(DocumentosDeEnlace, TablesPrintLongNamesWholeOnThePagesCounted) {
    // Every third is longer still, of 124 characters; a few dwellings are elevated, and premises follow.
    const auto nombre = [](int i) {
        return NombreLargo(i) + (i % 3 == 2 ? " CON DOS BALCONES A LA CALLE MAYOR" : "");
    };
    // Each size gets a line of its own, 29, 36 and 60, so the consumers of one turn do not show up
    // in the next.
    for (const int viviendas : {9, 16, 40}) {
        Edificio linea(daz, 20 + viviendas);
        for (int i = 0; i < viviendas; ++i)
            linea.Anadir(Edificio::Vivienda, {{"Descripcio", nombre(i)}, {"Kw", i % 4 == 3 ? 9.2 : 5.75}});
        linea.Anadir(Edificio::Comercio, {{"Descripcio", nombre(2)}}, 7);
        peticion.Daz = 20 + viviendas;
        trabajo.NumPagina = 0;
        const Juego juego = Todos(); // each document takes the pages counted for it
        for (int i = 0; i < viviendas; ++i)
            for (const Textos& documento : {Textos{juego.Memoria}, juego.Partes[4]})
                EXPECT_EQ(Veces(documento, nombre(i)), i == 2 ? 8 : 1) << viviendas << " " << i;
        // An ellipsis would mean that a name had been cut.
        for (const Textos& documento : {Textos{juego.Memoria}, juego.Partes[4]})
            EXPECT_EQ(Veces(documento, "…"), 0) << viviendas;
    }
}

TEST_F(DocumentosDeEnlace, HeadEachPageWithTheProjectAndCountTheMetersAndLinesThatTheyDraw) {
    base.Ejecutar("UPDATE CabeceraProyecto SET FechaProyecto = '2026-03-14'");
    base.Ejecutar("INSERT INTO AsignacionesDAZ VALUES (12, 9), (12, 7)");
    Edificio(daz, 9).AnadirVariados(2);
    edificio.AnadirVariados(41);
    daz.Ejecutar("UPDATE DadesDAZ SET SumaContadors = NULL");

    const Juego juego = Todos();
    ASSERT_EQ(juego.Esquema.size(), 3u);
    for (const std::string& pagina : juego.Esquema)
        EXPECT_THAT(pagina, AllOf(HasSubstr("Proyecto n.º 12"), HasSubstr("14/03/2026"),
                                  HasSubstr("Línea n.º 7 ·"), HasSubstr("Contadores 41")));
    EXPECT_THAT(juego.Memoria, AllOf(HasSubstr("Proyecto n.º 12"), HasSubstr("14/03/2026"),
                                     HasSubstr("Línea n.º 7 ·"), HasSubstr("Contadores 41")));
    EXPECT_THAT(juego.Certificado,
                AllOf(HasSubstr("N.º de contadores 41"),
                      HasSubstr("Líneas que suman n.º 7 y, asignadas al proyecto, n.º 9")));
}

TEST_F(DocumentosDeEnlace, EveryPageCountsTheMetersDrawnWhateverTheLineRecords) {
    edificio.AnadirVariados(41);
    // A meter whose kind names no consumer table is not drawn.
    daz.Ejecutar(
        "INSERT INTO Contador (IdDaz, IdContador, TipoContador, SubTipoContador) VALUES (7, 41, 9, 0)");
    // The recorded count is in turn too low, absent and right, and the printed one stays at 41.
    for (const char* guardados : {"20", "NULL", "41"}) {
        daz.Ejecutar(QString("UPDATE DadesDAZ SET SumaContadors = %1").arg(guardados));
        trabajo.NumPagina = 0;
        const Juego juego = MemoriaDeDiseno();
        EXPECT_THAT(juego.Partes[1][0], HasSubstr("N.º de contadores 41 Situación")) << guardados;
        EXPECT_THAT(juego.Partes[3][0], HasSubstr("N.º total de contadores 41 Marca")) << guardados;
        EXPECT_THAT(Documento(frmRptImprimirCertiDAZ1), HasSubstr("N.º de contadores 41 Situación"))
            << guardados;
    }
}

TEST_F(DocumentosDeEnlace, CertifyALineNamedTwiceOnce) {
    edificio.AnadirVariados(2);
    base.Ejecutar("INSERT INTO AsignacionesDAZ VALUES (12, 7)");
    for (const int segunda : {0, 7}) {
        peticion.Daz2 = segunda;
        EXPECT_THAT(Documento(frmRptImprimirCertiDAZ1),
                    AllOf(HasSubstr("Líneas que suman n.º 7 Suma de potencias máx. admisibles 155,88 kW"),
                          HasSubstr("originales 100 kW"), Not(HasSubstr("asignadas"))))
            << segunda;
    }
}

// Tries a Null in each column outside the primary keys of these tables. A column that the builders
// refuse gets its values back; the accepted ones pile up, so each later column is tried on top of
// them, and the whole set is printed at the end.
TEST_F(DocumentosDeEnlace, ANullAnywhereIsABlankOrAFailedDocument) {
    edificio.AnadirVariados(8);
    // Every Null that the builders accept stays, for the templates to meet them all at once.
    for (const QString tabla : {"DadesDAZ", "DadesDAZ2", "ServeisComuns", "Parking", "LocalComercial",
                                "LocalIndustrial", "Vivenda"})
        for (const QString& columna :
             daz.Consultar("SELECT name FROM pragma_table_info(?) WHERE pk = 0", {tabla}).Textos("name")) {
            // Unless it is confirmed, the transaction undoes the change when the turn ends.
            Transaccion prueba(daz);
            daz.Ejecutar(QString("UPDATE %1 SET %2 = NULL").arg(tabla, columna));
            if (Intentar([&] { Construir(); }))
                prueba.Confirmar();
        }
    EXPECT_THAT(Todos().Partes[3][0],
                HasSubstr("Marca o modelo Interruptor general de maniobra Poder de corte"));
}

TEST_F(DocumentosDeEnlace, AFailureSaysWhereTheValueIs) {
    // The consumers are numbered as they are added: the common services are FINCA7-00 and the
    // garages FINCA7-01 and FINCA7-02. A message that names the second garage thus proves that the
    // failing row was identified, not just its table.
    edificio.Anadir(Edificio::Servicios).Anadir(Edificio::Garaje, {}, 2);
    const std::pair<const char*, const char*> casos[] = {
        {"UPDATE ServeisComuns SET PrevAscSC = 'dos'", "Línea de enlace 7, servicios comunes «FINCA7-00». "
                                                       "«Previsión de ascensores»: «dos» no es un número"},
        {"UPDATE Parking SET LongitudP = NULL WHERE DescripcioP = 'FINCA7-02'",
         "Línea de enlace 7, garaje «FINCA7-02». Falta el dato «Longitud»"},
        {"UPDATE Parking SET WattsP = NULL WHERE DescripcioP = 'FINCA7-02'",
         "Línea de enlace 7, garaje «FINCA7-02». Falta el dato «Potencia»"},
        {"UPDATE Parking SET IgaP = NULL", "Línea de enlace 7, derivaciones. Falta el dato «IGA»"},
        {"UPDATE DadesDAZ SET SeccioTotal = NULL",
         "Línea de enlace 7. Falta el dato «Sección de la línea general de alimentación»"},
        {"UPDATE DadesDAZ SET IntensitatTotal = NULL",
         "Línea de enlace 7. Falta el dato «Intensidad de la línea general de alimentación»"},
        {"UPDATE DadesDAZ SET EncastatTotal = 'no'",
         "Línea de enlace 7. «Empotrado de la línea general de alimentación»: «no» no es un número"}};
    for (const auto& [sabotaje, mensaje] : casos) {
        // Each change is undone at the end of its turn. Otherwise the fault of an earlier case
        // could be reported in place of the one under test.
        const Transaccion deshacer(daz);
        daz.Ejecutar(sabotaje);
        EXPECT_THAT([&] { Construir(); }, ThrowsMessage<Error>(StrEq(mensaje)));
    }
}

TEST_F(DocumentosDeEnlace, ShowsNothingOfALineThatIsNotTheProjects) {
    edificio.AnadirVariados(2);
    base.Ejecutar("UPDATE CabeceraProyecto2 SET ProyectoDaz = 0");
    const Juego juego = Todos();
    for (const std::string& pagina :
         {juego.Partes[1][0], juego.Partes[2][0], juego.Partes[3][0], juego.Partes[4][0], juego.Certificado})
        EXPECT_THAT(pagina,
                    AllOf(HasSubstr("No procede"), Not(ContainsRegex("123,46|155,88|FINCA|Básica 1"))));
}

class DocumentosDeEjemplo : public PruebaDeDocumentos {
protected:
    DocumentosDeEjemplo() : PruebaDeDocumentos(Datos::Ejemplo) {}
};

// The four certificates differ in the addressee of the copy, and each must name its own.
TEST_F(DocumentosDeEjemplo, OfTheBuilding) {
    peticion = {.Proyecto = 3, .Daz = 1, .Archivo = "Doc"};
    const Juego juego = Todos();
    EXPECT_THAT(juego.Partes[5][0], HasSubstr("Circuitos de los servicios comunes"));
    EXPECT_THAT(juego.Certificado, HasSubstr("Ejemplar para la Administración"));
    EXPECT_THAT(Documento(frmRptImprimirCertiDAZ2), HasSubstr("Ejemplar para el titular"));
    EXPECT_THAT(Documento(frmRptImprimirCertiDAZ3), HasSubstr("Ejemplar para la empresa instaladora"));
    EXPECT_THAT(Documento(frmRptImprimirCertiDAZ4), HasSubstr("Ejemplar para la empresa distribuidora"));
}

/// Each row of the memoria prints its power, its power factor and its current: the current is what the power
/// gives at the voltage of its line, I = P / (√3 · U · cos φ) on three phases and P / (U · cos φ) on one.
TEST_F(DocumentosDeEjemplo, EveryPrintedCurrentFollowsFromItsPowerVoltageAndPowerFactor) {
    peticion = {.Proyecto = 3, .Daz = 1, .Archivo = "Doc"};
    const Juego juego = Todos();
    const QString memoria = QString::fromStdString(juego.Memoria);
    const auto cifra = [](const QString& texto) { return QLocale(QLocale::Spanish).toDouble(texto); };
    const auto comprobar = [&](const QString& nombre, double voltios) {
        SCOPED_TRACE(nombre.toStdString());
        // The name, the use, the area where it has one, then power, power factor and current.
        static const QString Numero = "(\\d+(?:,\\d+)?)";
        // The name is escaped because it may hold characters with a meaning in a pattern. The use
        // is a single word that does not begin with a digit, and the area has no decimals; both
        // are optional, since not every row has them.
        const auto fila =
            QRegularExpression(QRegularExpression::escape(nombre) + " (?:[^\\d\\s]\\S* )?(?:\\d+ )?" +
                               Numero + " " + Numero + " " + Numero + " ")
                .match(memoria);
        ASSERT_TRUE(fila.hasMatch()) << memoria.toStdString();
        const double kw = cifra(fila.captured(1)), cos = cifra(fila.captured(2));
        // Only 400 V is taken as three-phase. At 230 V, 8 kW with a power factor of 1 give 34,78
        // A; at 400 V the same power gives 11,55 A.
        const double calculada = 1000 * kw / (voltios == 400 ? std::sqrt(3) * 400 : voltios) / cos;
        EXPECT_NEAR(cifra(fila.captured(3)), calculada, 0.01) << fila.captured(0).toStdString();
    };
    int filas = 0;
    // The columns of each table carry its own suffix, which the query puts after both names so
    // that all the tables can be read alike.
    for (const auto& [tabla, sufijo] : {std::pair{"ServeisComuns", "SC"},
                                        {"Parking", "P"},
                                        {"LocalComercial", "LC"},
                                        {"LocalIndustrial", "LI"},
                                        {"Vivenda", "V"}})
        for (const Fila& consumidor : daz.Consultar(
                 QString("SELECT Descripcio%1 AS d, TensioLinia%1 AS u FROM %2").arg(sufijo, tabla))) {
            comprobar(consumidor.Texto("d"), consumidor.Numero("u"));
            ++filas;
        }
    // Guards against a loop that checks too little: with fewer rows read, the currents could all
    // be right and prove nothing.
    EXPECT_EQ(filas, 20);
    comprobar("Línea general de alimentación", 400);
    // These are the 141,82 kW of the line at 400 V on three phases with a power factor of 0,9.
    EXPECT_THAT(juego.Certificado, HasSubstr("Intensidad de cálculo 227,44 A"));
}

TEST_F(DocumentosDeEjemplo, EveryPageGroupsEachDwellingOnceHoweverItsFlagsAreStored) {
    peticion = {.Proyecto = 3, .Daz = 1, .Archivo = "Doc"};
    // 1º A, of 9,2 kW, declared basic as Access stores a yes; 1º B says nothing, and goes by its power;
    // 1º C says nothing of a night tariff.
    daz.EjecutarGuion("UPDATE Vivenda SET BasicaV = -1 WHERE SubTipoContador = 0;"
                      "UPDATE Vivenda SET BasicaV = NULL WHERE SubTipoContador = 1;"
                      "UPDATE Vivenda SET NocturnaV = NULL WHERE SubTipoContador = 2");
    const Juego juego = Todos();

    // The example has 8 dwellings of 5,75 kW and 8 of 9,2. Declaring 1º A basic moves one of the
    // latter, so the basic ones are 9 with 46 + 9,2 = 55,2 kW and the elevated ones 7 with 64,4.
    EXPECT_THAT(juego.Partes[1][0],
                AllOf(HasSubstr("electrificación básica 9 Suma de sus potencias 55,2 kW"),
                      HasSubstr("electrificación elevada 7 Suma de sus potencias 64,4 kW")));
    EXPECT_THAT(juego.Partes[2][0], HasSubstr("Básica 1 8 5,75 46 Básica 2 1 9,2 9,2 Elevada 1 7 9,2 64,4"));
    EXPECT_THAT(juego.Partes[2].back(), HasSubstr("Viviendas 16 Suma de sus potencias 119,6 kW"));
    for (const char* planta : {"1", "2", "3", "4"})
        for (const char* puerta : {"A", "B", "C", "D"}) {
            const QString vivienda = QString("%1º %2").arg(planta, puerta);
            for (const Textos& documento : {juego.Partes[4], juego.Esquema, Textos{juego.Memoria}})
                EXPECT_EQ(Veces(documento, vivienda), 1) << vivienda.toStdString();
        }
}

TEST_F(DocumentosDeEjemplo, PartsOneAndTwoSumTheSameDwellings) {
    peticion = {.Proyecto = 3, .Daz = 1, .Archivo = "Doc"};
    daz.Ejecutar("UPDATE Vivenda SET KwV = 7.364, BasicaV = 1");
    const Juego juego = MemoriaDeDiseno();
    EXPECT_THAT(juego.Partes[1][0], HasSubstr("electrificación básica 16 Suma de sus potencias 117,82 kW"));
    // 16 × 7,364 = 117,824; 7,36 would give 117,76.
    EXPECT_THAT(juego.Partes[2][0], AllOf(HasSubstr("Básica 1 16 7,364 117,82"),
                                          HasSubstr("Viviendas 16 Suma de sus potencias 117,82 kW")));
}

TEST_F(DocumentosDeEjemplo, ALineWithoutMetersCountsNone) {
    peticion = {.Proyecto = 3, .Daz = 1, .Archivo = "Doc"};
    // Only the meters go; the consumers stay in their tables. The count has to print as 0, not as
    // a blank, and the diagram still needs its one sheet.
    daz.Ejecutar("DELETE FROM Contador");
    const Juego juego = Todos();
    EXPECT_THAT(juego.Partes[1][0], HasSubstr("N.º de contadores 0 Situación"));
    EXPECT_THAT(juego.Partes[3][0], HasSubstr("N.º total de contadores 0 Marca"));
    EXPECT_THAT(juego.Certificado, HasSubstr("N.º de contadores 0 Situación"));
    for (const std::string& documento : {juego.Esquema[0], juego.Memoria})
        EXPECT_THAT(documento, HasSubstr("Contadores 0 Firma"));
}

/// Sums over no consumer are 0, and print as 0 beside the counts of 0 and the line's own power.
TEST_F(DocumentosDeEjemplo, ALineWithoutConsumersPrintsItsSumsOfNone) {
    peticion = {.Proyecto = 3, .Daz = 1, .Archivo = "Doc"};
    // The row of the line itself is kept, which is why its 141,82 kW are still printed beside a
    // forecast of 0.
    for (const char* tabla :
         {"Contador", "ServeisComuns", "Parking", "LocalComercial", "LocalIndustrial", "Vivenda"})
        daz.Ejecutar(QString("DELETE FROM %1").arg(tabla));
    const Juego juego = Todos();
    EXPECT_THAT(juego.Partes[1][0],
                HasSubstr("Viviendas de electrificación básica 0 Suma de sus potencias 0 kW "
                          "Viviendas de electrificación elevada 0 Suma de sus potencias 0 kW"));
    EXPECT_THAT(juego.Partes[2].back(),
                AllOf(HasSubstr("Viviendas 0 Suma de sus potencias 0 kW"),
                      HasSubstr("Potencia prevista 0 kW Potencia de la línea en la parte 3 141,82 kW")));
}

/// The sum of the numbers that the pattern's first group takes, wherever it matches.
int Sumar(const Textos& textos, const QString& patron) {
    // Texts without a match add nothing, so a pattern that finds no row gives 0 and fails against
    // the counts expected here.
    int suma = 0;
    for (const std::string& texto : textos)
        for (const auto& hallado : QRegularExpression(patron).globalMatch(QString::fromStdString(texto)))
            suma += hallado.captured(1).toInt();
    return suma;
}

TEST_F(DocumentosDeEjemplo, PartThreeCountsTheMetersDrawnInItsClassesAndDerivations) {
    peticion = {.Proyecto = 3, .Daz = 1, .Archivo = "Doc"};
    // The changes add up from one case to the next and are not undone. The example's 20 meters
    // become 19, then 21 with the one put back and the new one, and stay at 21 when the last
    // insertion is not drawn.
    const std::pair<const char*, int> casos[] = {
        {"DELETE FROM Contador WHERE IdContador = 7", 19},               // 1º D has none
        {"INSERT INTO Contador VALUES (1, 7, 5, 3), (1, 20, 5, 0)", 21}, // and 1º A has two
        {"INSERT INTO Contador VALUES (1, 21, 9, 0)", 21}};              // of no kind that is drawn
    for (const auto& [cambio, contadores] : casos) {
        daz.Ejecutar(cambio);
        trabajo.NumPagina = 0;
        const Textos hojas = MemoriaDeDiseno().Partes[3];
        EXPECT_THAT(hojas[0], HasSubstr(QString("N.º total de contadores %1 ").arg(contadores).toStdString()))
            << cambio;
        // The classes are on the first sheet, while the derivations checked next may run over
        // several, so that sum takes them all.
        EXPECT_EQ(Sumar({hojas[0]},
                        "(?:Monofásicos|Trifásicos de (?:menos de 15|15 a 43,6|más de 43,6) kW) (\\d+)"),
                  contadores)
            << cambio;
        EXPECT_EQ(Sumar(hojas, "(\\d+) T\\.P\\. [\\d,]+ \\d+x\\d+ (?:Cu|Al)"), contadores) << cambio;
    }
}

TEST_F(DocumentosDeEjemplo, TheDiagramTakesThePagesOfTheMetersThatItDraws) {
    peticion = {.Proyecto = 3, .Daz = 1, .Archivo = "Doc"};
    daz.Ejecutar("INSERT INTO Contador VALUES (1, 40, 9, 0)"); // of no kind that is drawn
    const Juego juego = Todos();
    // The 20 meters drawn fill two sheets. The extra row must not open a sheet with nothing on it,
    // nor must the gap left before its number.
    EXPECT_EQ(juego.Esquema.size(), 2u);
    EXPECT_EQ(Veces(juego.Esquema, "Sin contadores en esta hoja"), 0);
}

TEST_F(DocumentosDeEjemplo, PrintALineBreakInANameAsABlank) {
    peticion = {.Proyecto = 3, .Daz = 1, .Archivo = "Doc"};
    for (const int saltos : {2, 5}) {
        // Other texts keep their breaks, blank lines too, and are cut where they do not fit.
        daz.Ejecutar(QString("UPDATE Vivenda SET DescripcioV = DescripcioV || %1 || 'DÚPLEX',"
                             " ComentariV = 'Con' || %1 || 'trastero', TipusCableV = 'H07Z1-K' || %1 || 'AS'")
                         .arg(QStringList(saltos, "char(10)").join(" || ")));
        trabajo.NumPagina = 0;
        const Juego juego = Todos(); // fails on a refused document
        for (const Textos& documento : {juego.Partes[4], juego.Esquema, Textos{juego.Memoria}})
            EXPECT_EQ(Veces(documento, "º A DÚPLEX"), 4) << saltos;
        // Cuts the names back to four characters, as in "1º A", so that the next turn does not add
        // to an already lengthened name. The other two columns are overwritten whole and need no
        // such step.
        daz.Ejecutar("UPDATE Vivenda SET DescripcioV = substr(DescripcioV, 1, 4)");
    }
}

TEST_F(DocumentosDeEjemplo, OfAFlatWithoutASupplyLine) {
    // No line is named in the request. The documents about a line say that it does not apply,
    // while part 5 still prints the circuits of the dwelling.
    peticion = {.Proyecto = 1, .Archivo = "Doc"};
    const Juego juego = MemoriaDeDiseno();
    EXPECT_THAT(juego.Partes[4][0], HasSubstr("No procede"));
    EXPECT_THAT(juego.Partes[5][0], HasSubstr("Circuitos de vivienda de electrificación"));
    EXPECT_THAT(Documento(frmRptImprimirEsquemaDaz), HasSubstr("No procede"));
    EXPECT_THAT(Documento(frmRptImprimirMemoriaDaz), HasSubstr("No procede"));
}

} // namespace
} // namespace ostrane
