// The certificate of a building's supply lines, which are tables 2 and 3.

import { LGA, REGLAMENTO, campo, cifra, conductoresDeLinea, enumerar, filaContadores, firmasDelInstalador,
         lineasDeEnlace, unir } from "kit";
import { abrirCertificado, certificar } from "./certificado.mjs";

const CONFORMIDAD = "El instalador que suscribe certifica que la instalación de enlace descrita ha sido ejecutada y " +
    `verificada de acuerdo con el ${REGLAMENTO}, en particular sus instrucciones ITC-BT-12 a ITC-BT-17, con las ` +
    "especificaciones particulares aprobadas a la empresa distribuidora, en su caso, y con su documentación técnica.";

/** `ejemplar` counts from 1. */
export function certificadoDeEnlace(informe, ejemplar) {
    const p = informe.fila(1);
    const hoja = abrirCertificado(informe, "Certificado de la instalación de enlace", ejemplar);

    const lineas = lineasDeEnlace(informe, p);
    lineas.forEach(linea => seccionLinea(hoja, linea));
    if (lineas.length === 0) {
        hoja.seccion(LGA);
        hoja.noProcede();
    } else {
        hoja.seccion("Conjunto de las líneas del proyecto");
        hoja.fila([campo("Líneas que suman", lineasQueSuman(informe, lineas), 9),
                   campo("Suma de potencias máx. admisibles", cifra(informe.parametros.SumaPotDAZ, "kW"), 8),
                   campo("Suma de potencias originales", cifra(informe.parametros.SumaOrigDAZ, "kW"), 7)]);
        hoja.fila([campo("Empresa distribuidora", p.campo5, 12), campo("Inspección inicial, si procede", "", 12)]);
    }

    certificar(hoja, p, CONFORMIDAD);
    firmasDelInstalador(hoja, p);
}

/** "n.º 1 y, asignadas al proyecto, n.º 4 y 9": the lines of the two sums, each as often as it is added. */
function lineasQueSuman(informe, lineas) {
    const numeros = lista => lista.length > 0 ? `n.º ${enumerar(lista)}` : "";
    const descritas = lineas.map(linea => linea.IdDaz);
    const asignadas = informe.parametros.LineasAsignadas || [];
    return unir([numeros(descritas), asignadas.length > 0 && `asignadas al proyecto, ${numeros(asignadas)}`],
                descritas.length > 0 ? " y, " : "");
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
