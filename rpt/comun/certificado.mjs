// The installation certificate of ITC-BT-04, section 5.4.

import { EJEMPLARES, Hoja, LETRA, REGLAMENTO, campo, campoDocumentacion, cifra, con, esSi, firmasDelInstalador,
         lineasDeEnlace, opciones, prosa, seccionEmplazamiento, seccionInstaladora, seccionTitular } from "kit";
import { filaDerivacion, filaProtecciones, filaSuministro, filaTierra, filasDeEnlace } from "./tecnica.mjs";

const CONFORMIDAD = "El instalador que suscribe certifica que la instalación descrita ha sido ejecutada y " +
    `verificada de acuerdo con el ${REGLAMENTO} y sus instrucciones técnicas complementarias, con las ` +
    "especificaciones particulares aprobadas a la empresa distribuidora, en su caso, y con su documentación técnica.";

/** The page of any certificate, with its owner and its site. `ejemplar` counts from 1. */
export function abrirCertificado(informe, titulo, ejemplar) {
    const p = informe.fila(1);
    const hoja = new Hoja(informe, {
        titulo,
        subtitulo: `Baja tensión · Real Decreto 842/2002, ITC-BT-04 · Ejemplar para ${EJEMPLARES[ejemplar - 1]}`,
        proyecto: p,
    });
    seccionTitular(hoja, p);
    seccionEmplazamiento(hoja, p);
    return hoja;
}

/** Who certifies, their observations and their statement, which leave room below for the signatures. */
export function certificar(hoja, p, conformidad) {
    seccionInstaladora(hoja, p);

    hoja.seccion("Observaciones");
    const letra = con(LETRA.prosa, { alinear: "izquierda", interlineado: 1.15 });
    hoja.fila([prosa("", p.ObservacionesCertificado, 1, letra)], Math.min(hoja.libre - 54, 28));

    hoja.seccion("Certificación");
    hoja.fila([prosa("", conformidad, 1, con(LETRA.prosa, { puntos: 8.5 }))], 14.5);
}

export function certificado(informe, ejemplar) {
    const p = informe.fila(1);
    const hoja = abrirCertificado(informe, "Certificado de instalación eléctrica", ejemplar);

    hoja.seccion("Características técnicas");
    filaSuministro(hoja, p);
    filasDeEnlace(hoja, lineasDeEnlace(informe, p));
    filaDerivacion(hoja, p);
    filaProtecciones(hoja, p);
    filaTierra(hoja, p);
    hoja.fila([campo("CUPS", "", 7), campo("Inspección inicial, si procede: organismo de control", "", 11),
               campo("Referencia y fecha del certificado", "", 6)]);

    certificar(hoja, p, CONFORMIDAD);
    hoja.fila([campoDocumentacion(p, 9),
               opciones("Cumple además", { "R. D. 1890/2008 (alumbrado exterior)": esSi(p.AplicaRD),
                                           "ITC-BT-51": esSi(p.AplicaITC) }, 11),
               campo("Potencia en luminarias", esSi(p.AplicaRD) ? cifra(p.Luminarias, "kW") : "", 4)]);
    firmasDelInstalador(hoja, p);
}
