// What the three sheets of the application and the responsible declaration share.

import { Hoja, campo, filaDireccion, firma, lugarYFecha, texto } from "kit";

/** `numero` counts the sheets from 1. */
export function hojaDeSolicitud(informe, numero, contenido) {
    return new Hoja(informe, {
        titulo: "Solicitud de inscripción",
        subtitulo: `Instalación eléctrica de baja tensión · hoja ${numero} de 3: ${contenido}`,
        proyecto: informe.fila(1),
        holgada: true,
    });
}

export function destinatario(p) {
    const provincia = texto(p.ProvinciaEmplazamiento);
    const territorio = texto(p.ComunidadAutonoma).toUpperCase() === "MADRID"
        ? "de la Comunidad de Madrid"
        : provincia && `de la provincia de ${provincia}`;
    return `Órgano competente en materia de industria ${territorio}`;
}

export function seccionRepresentante(hoja, p, titulo) {
    hoja.seccion(titulo);
    hoja.fila([campo("Nombre o razón social", p.NombreRepresentante, 12), campo("NIF", p.DniRepresentante, 3),
               campo("En calidad de", "", 5), campo("Teléfono", p.TelefonoRepresentante, 4)]);
    filaDireccion(hoja, p, "Representante");
}

/** Either the owner or the representative may sign, so no name is printed. */
export function firmaDelTitular(hoja, p) {
    hoja.espacio();
    hoja.fila([firma("Lugar, fecha y firma del titular o de su representante", lugarYFecha(p), "", 15),
               firma("Registro de entrada", "", "", 9)], 36);
}
