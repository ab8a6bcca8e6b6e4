// The certificate of a building's supply lines, which are tables 2 and 3.

import { EJEMPLARES, Hoja, LETRA, LGA, REGLAMENTO, campo, cifra, con, conductoresDeLinea, filaContadores,
         firmasDelInstalador, lineasDeEnlace, prosa, seccionEmplazamiento, seccionInstaladora, seccionTitular,
         unir } from "kit";

const CONFORMIDAD = "El instalador que suscribe certifica que la instalación de enlace descrita ha sido ejecutada y " +
    `verificada de acuerdo con el ${REGLAMENTO}, en particular sus instrucciones ITC-BT-12 a ITC-BT-17, con las ` +
    "especificaciones particulares aprobadas a la empresa distribuidora, en su caso, y con su documentación técnica.";
const ALTO_CIERRE = 52; // of the statement and the least room to sign

/** `ejemplar` counts from 1. */
export function certificadoDeEnlace(informe, ejemplar) {
    const p = informe.fila(1);
    const hoja = new Hoja(informe, {
        titulo: "Certificado de la instalación de enlace",
        subtitulo: `Baja tensión · Real Decreto 842/2002, ITC-BT-04 · Ejemplar para ${EJEMPLARES[ejemplar - 1]}`,
        proyecto: p,
    });
    seccionTitular(hoja, p);
    seccionEmplazamiento(hoja, p);

    const lineas = lineasDeEnlace(informe, p);
    lineas.forEach(linea => seccionLinea(hoja, linea));
    if (lineas.length === 0) {
        hoja.seccion(LGA);
        hoja.noProcede();
    } else {
        hoja.seccion("Conjunto de las líneas del proyecto");
        hoja.fila([campo("Suma de potencias máx. admisibles", cifra(informe.parametros.SumaPotDAZ, "kW"), 6),
                   campo("Suma de potencias originales", cifra(informe.parametros.SumaOrigDAZ, "kW"), 5),
                   campo("Empresa distribuidora", p.campo5, 7), campo("Inspección inicial, si procede", "", 6)]);
    }

    seccionInstaladora(hoja, p);

    hoja.seccion("Observaciones");
    hoja.fila([prosa("", p.ObservacionesCertificado, 1, con(LETRA.prosa, { alinear: "izquierda", interlineado: 1.15 }))],
              Math.min(hoja.libre - ALTO_CIERRE, 34));

    hoja.seccion("Certificación");
    hoja.fila([prosa("", CONFORMIDAD, 1, con(LETRA.prosa, { puntos: 8.5 }))], 14.5);
    firmasDelInstalador(hoja, p);
}

function seccionLinea(hoja, linea) {
    const tierra = "ResistenciaTerra" in linea ? linea.ResistenciaTerra : null; // not every database has it
    hoja.seccion(unir([`${LGA} n.º ${linea.IdDaz}`, linea.EtiquetaDaz]));
    hoja.fila([campo("Tensión", cifra(linea.TensioDAZ, "V"), 3),
               campo("Potencia prevista", cifra(linea.PotenciaTotal, "kW"), 4),
               campo("Potencia máx. admisible", cifra(linea.MaxAdmissible, "kW"), 4),
               campo("Intensidad de cálculo", cifra(linea.IntensitatTotal, "A"), 4),
               campo("Fusibles de la CGP", cifra(linea.CGPInCartiux, "A"), 5),
               campo("Resistencia de tierra", cifra(tierra, "Ω"), 4)]);
    hoja.fila([campo("Conductores", conductoresDeLinea(linea), 11),
               campo("Diámetro del tubo", cifra(linea.DiametreTubTotal, "mm"), 4),
               campo("Longitud", cifra(linea.LongitutTotal, "m"), 5),
               campo("Caída de tensión", cifra(linea.CaigudaParcialTotal, "%"), 4)]);
    filaContadores(hoja, linea);
}
