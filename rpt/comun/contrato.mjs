// What the two pages of the maintenance contract share.

import { Hoja, LETRA, con } from "kit";

export function hojaDeContrato(informe, numero, proyecto) {
    return new Hoja(informe, {
        titulo: "Contrato de mantenimiento",
        subtitulo: `Instalación eléctrica de baja tensión · hoja ${numero} de 2`,
        proyecto,
        holgada: true,
    });
}

export function clausula(hoja, titulo, contenido, puntos = []) {
    hoja.espacio(2.5);
    hoja.parrafo(titulo, con(LETRA.banda, { puntos: 9, vertical: "arriba" }));
    hoja.espacio(-0.7);
    hoja.parrafo(contenido);
    hoja.lista(puntos, LETRA.prosa, i => `${"abcdefgh"[i]})`);
}
