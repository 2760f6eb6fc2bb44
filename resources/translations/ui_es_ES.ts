<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en_US">
<context>
    <name>about_ui_tr</name>
    <message>
        <source>About Zelvaronix</source>
        <translation>Acerca de Zelvaronix</translation>
    </message>
    <message>
        <source>Zelvaronix Download Manager</source>
        <translation>Gestor de descargas Zelvaronix</translation>
    </message>
    <message>
        <source>Version </source>
        <comment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</comment>
        <translation>Versión </translation>
    </message>
    <message>
        <source>Home page</source>
        <comment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</comment>
        <translation>Página de inicio</translation>
    </message>
    <message>
        <source>Telegram channel</source>
        <comment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</comment>
        <translation>Canal de Telegram</translation>
    </message>
    <message>
        <source>Mastodon</source>
        <comment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</comment>
        <translation>Mastodon</translation>
    </message>
    <message>
        <source>Developers</source>
        <translation>Desarrolladores</translation>
    </message>
    <message>
        <source>Ilse Varnholt
Tomasz Brzek
Nadia Faraji</source>
        <comment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</comment>
        <translation>Ilse Varnholt
Tomasz Brzek
Nadia Faraji</translation>
    </message>
    <message>
        <source>Special thanks to:</source>
        <translation>Agradecimientos especiales a:</translation>
    </message>
    <message>
        <source>our contributors</source>
        <comment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</comment>
        <translation>nuestros colaboradores</translation>
    </message>
    <message>
        <source>Acknowledgments</source>
        <translation>Agradecimientos</translation>
    </message>
    <message>
        <source>Acknowledgments:</source>
        <translation>Agradecimientos:</translation>
    </message>
    <message>
        <source>yt-dlp project</source>
        <comment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</comment>
        <translation>Proyecto yt-dlp</translation>
    </message>
    <message>
        <source>FFmpeg project</source>
        <comment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</comment>
        <translation>Proyecto FFmpeg</translation>
    </message>
    <message>
        <source>curl project</source>
        <comment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</comment>
        <translation>Proyecto curl</translation>
    </message>
    <message>
        <source>Qt project</source>
        <comment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</comment>
        <translation>Proyecto Qt</translation>
    </message>
    <message>
        <source>Translators</source>
        <translation>Traductores</translation>
    </message>
    <message>
        <source>License</source>
        <translation>Licencia</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>addlink_ui_tr</name>
    <message>
        <source>Video Link: </source>
        <translation>Enlace de vídeo: </translation>
    </message>
    <message>
        <source>Audio Link: </source>
        <translation>Enlace de audio: </translation>
    </message>
    <message>
        <source>Add Download Link</source>
        <translation>Añadir enlace de descarga</translation>
    </message>
    <message>
        <source>Download link: </source>
        <translation>Enlace de descarga: </translation>
    </message>
    <message>
        <source>Change file name: </source>
        <translation>Cambiar nombre del archivo: </translation>
    </message>
    <message>
        <source>Add to category: </source>
        <translation>Añadir a la categoría: </translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Enlace</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Detect System Proxy Settings</source>
        <translation>Detectar la configuración de proxy del sistema</translation>
    </message>
    <message>
        <source>IP: </source>
        <translation>IP: </translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Puerto:</translation>
    </message>
    <message>
        <source>Proxy username: </source>
        <translation>Usuario del proxy: </translation>
    </message>
    <message>
        <source>Proxy password: </source>
        <translation>Contraseña del proxy: </translation>
    </message>
    <message>
        <source>HTTP</source>
        <translation>HTTP</translation>
    </message>
    <message>
        <source>HTTPS</source>
        <translation>HTTPS</translation>
    </message>
    <message>
        <source>SOCKS5</source>
        <translation>SOCKS5</translation>
    </message>
    <message>
        <source>Download username and password</source>
        <translation>Usuario y contraseña de la descarga</translation>
    </message>
    <message>
        <source>Download username: </source>
        <translation>Usuario de la descarga: </translation>
    </message>
    <message>
        <source>Download password: </source>
        <translation>Contraseña de la descarga: </translation>
    </message>
    <message>
        <source>Download Folder: </source>
        <translation>Carpeta de descargas: </translation>
    </message>
    <message>
        <source>Change Download Folder</source>
        <translation>Cambiar carpeta de descargas</translation>
    </message>
    <message>
        <source>Remember this path</source>
        <translation>Recordar esta ruta</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>Hora de inicio</translation>
    </message>
    <message>
        <source>End time</source>
        <translation>Hora de fin</translation>
    </message>
    <message>
        <source>Number of connections:</source>
        <translation>Número de conexiones:</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>Más opciones</translation>
    </message>
    <message>
        <source>Referrer: </source>
        <translation>Referente: </translation>
    </message>
    <message>
        <source>Header: </source>
        <translation>Cabecera: </translation>
    </message>
    <message>
        <source>User agent: </source>
        <translation>Agente de usuario: </translation>
    </message>
    <message>
        <source>Load cookies: </source>
        <translation>Cargar cookies: </translation>
    </message>
    <message>
        <source>Advanced Options</source>
        <translation>Opciones avanzadas</translation>
    </message>
    <message>
        <source>Download Later</source>
        <translation>Descargar más tarde</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>user</source>
        <translation>usuario</translation>
    </message>
    <message>
        <source>server header</source>
        <translation>cabecera del servidor</translation>
    </message>
    <message>
        <source>server checksum file</source>
        <translation>archivo de suma de verificación del servidor</translation>
    </message>
    <message>
        <source>Checksum: not verified: no checksum known</source>
        <translation>Suma de verificación: sin verificar: no se conoce ninguna</translation>
    </message>
    <message>
        <source>Checksum: %1 verified (%2)</source>
        <translation>Suma de verificación: %1 verificada (%2)</translation>
    </message>
    <message>
        <source>Checksum: %1 mismatch (%2)</source>
        <translation>Suma de verificación: %1 no coincide (%2)</translation>
    </message>
    <message>
        <source>Checksum: %1 not verified yet (%2)</source>
        <translation>Suma de verificación: %1 aún sin verificar (%2)</translation>
    </message>
    <message>
        <source>Checksum</source>
        <translation>Suma de verificación</translation>
    </message>
    <message>
        <source>This is not a checksum. Write it as sha-256:HEX (or sha-512, sha-1, md5), or give the hex digits alone.</source>
        <translation>Esto no es una suma de verificación. Escríbala como sha-256:HEX (o sha-512, sha-1, md5), o indique solo los dígitos hexadecimales.</translation>
    </message>
    <message>
        <source>Checksum: </source>
        <translation>Suma de verificación: </translation>
    </message>
    <message>
        <source>sha-256:HEX, or the hex digits alone</source>
        <translation>sha-256:HEX, o solo los dígitos hexadecimales</translation>
    </message>
</context>
<context>
    <name>after_download_src_ui_tr</name>
    <message>
        <source>&lt;b&gt;File name&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Nombre del archivo&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Size&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Tamaño&lt;/b&gt;: </translation>
    </message>
</context>
<context>
    <name>after_download_ui_tr</name>
    <message>
        <source>Zelvaronix Download Manager</source>
        <translation>Gestor de descargas Zelvaronix</translation>
    </message>
    <message>
        <source>&lt;b&gt;Download Completed!&lt;/b&gt;</source>
        <translation>&lt;b&gt;¡Descarga completada!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Download Completed!</source>
        <translation>¡Descarga completada!</translation>
    </message>
    <message>
        <source>&lt;b&gt;File name&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Nombre del archivo&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nombre del archivo</translation>
    </message>
    <message>
        <source>&lt;b&gt;Size&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Tamaño&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>&lt;b&gt;Link&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Enlace&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Enlace</translation>
    </message>
    <message>
        <source>&lt;b&gt;Save as&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Guardar como&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>  Open File  </source>
        <translation>  Abrir archivo  </translation>
    </message>
    <message>
        <source>Open Download Folder</source>
        <translation>Abrir carpeta de descargas</translation>
    </message>
    <message>
        <source>   OK   </source>
        <translation>   Aceptar   </translation>
    </message>
    <message>
        <source>Don&apos;t show this message again.</source>
        <translation>No volver a mostrar este mensaje.</translation>
    </message>
    <message>
        <source>Checksum</source>
        <translation>Suma de verificación</translation>
    </message>
</context>
<context>
    <name>log_window_ui_tr</name>
    <message>
        <source>Zelvaronix Log</source>
        <translation>Registro de Zelvaronix</translation>
    </message>
    <message>
        <source>Initialization and information</source>
        <translation>Inicio e información</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Descargas</translation>
    </message>
    <message>
        <source>Errors and warnings</source>
        <translation>Errores y avisos</translation>
    </message>
    <message>
        <source>Clear Log Messages</source>
        <translation>Borrar mensajes del registro</translation>
    </message>
    <message>
        <source>Refresh Log Messages</source>
        <translation>Actualizar mensajes del registro</translation>
    </message>
    <message>
        <source>Report Issue</source>
        <translation>Informar de un problema</translation>
    </message>
    <message>
        <source>Copy Selected to Clipboard</source>
        <translation>Copiar la selección al portapapeles</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>mainwindow_src_ui_tr</name>
    <message>
        <source>Speed : Maximum</source>
        <translation>Velocidad: máxima</translation>
    </message>
    <message>
        <source>Please stop the following category: </source>
        <translation>Detenga la siguiente categoría: </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;center&gt;This link has been added before!                    Are you sure you want to add it again?&lt;/center&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;center&gt;¡Este enlace ya se añadió antes! ¿Seguro que quiere añadirlo de nuevo?&lt;/center&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Operation was not successful.</source>
        <translation>La operación no se ha completado.</translation>
    </message>
    <message>
        <source>Download Starts</source>
        <translation>Comienza la descarga</translation>
    </message>
    <message>
        <source>Download Scheduled</source>
        <translation>Descarga programada</translation>
    </message>
    <message>
        <source>Please resume the following category: </source>
        <translation>Reanude la siguiente categoría: </translation>
    </message>
    <message>
        <source>Download is in progress by video finder!</source>
        <translation>¡El buscador de vídeos tiene una descarga en curso!</translation>
    </message>
    <message>
        <source>be patient!</source>
        <translation>¡tenga paciencia!</translation>
    </message>
    <message>
        <source>Please retry in a minute!</source>
        <translation>¡Vuelva a intentarlo dentro de un minuto!</translation>
    </message>
    <message>
        <source>Select the text file that contains links</source>
        <translation>Seleccione el archivo de texto que contiene los enlaces</translation>
    </message>
    <message>
        <source>The media-extraction library (yt-dlp) is not installed!</source>
        <translation>¡La biblioteca de extracción de medios (yt-dlp) no está instalada!</translation>
    </message>
    <message>
        <source>ffmpeg is not installed!</source>
        <translation>¡ffmpeg no está instalado!</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>¡Error!</translation>
    </message>
    <message>
        <source>Not enough free space in:</source>
        <translation>No hay suficiente espacio libre en:</translation>
    </message>
    <message>
        <source>an error occurred</source>
        <translation>se ha producido un error</translation>
    </message>
    <message>
        <source>muxing error</source>
        <translation>error de multiplexado</translation>
    </message>
    <message>
        <source>Zelvaronix Download Manager</source>
        <translation>Gestor de descargas Zelvaronix</translation>
    </message>
    <message>
        <source>Download Stopped</source>
        <translation>Descarga detenida</translation>
    </message>
    <message>
        <source>Error - </source>
        <translation>Error - </translation>
    </message>
    <message>
        <source>Download Complete</source>
        <translation>Descarga completada</translation>
    </message>
    <message>
        <source>Zelvaronix is shutting down</source>
        <translation>Zelvaronix va a apagar</translation>
    </message>
    <message>
        <source>your system in 20 seconds</source>
        <translation>el sistema en 20 segundos</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>Error: </translation>
    </message>
    <message>
        <source>Insufficient disk space!</source>
        <translation>¡Espacio en disco insuficiente!</translation>
    </message>
    <message>
        <source>There is not enough disk space available at the download folder! Please choose another one or clear some space.</source>
        <translation>¡No hay suficiente espacio en disco en la carpeta de descargas! Elija otra o libere espacio.</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>Cola</translation>
    </message>
    <message>
        <source>Enter queue name:</source>
        <translation>Nombre de la cola:</translation>
    </message>
    <message>
        <source>queue</source>
        <translation>cola</translation>
    </message>
    <message>
        <source>already exists!</source>
        <translation>¡ya existe!</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;center&gt;This operation will remove                     all download items in this queue&lt;br&gt;from &quot;All Downloads&quot; list!&lt;/center&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;center&gt;¡Esta operación quitará todas las descargas de esta cola&lt;br&gt;de la lista «Todas las descargas»!&lt;/center&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sorry! You can&apos;t remove default queue!&lt;/b&gt;</source>
        <translation>&lt;b&gt;¡Lo sentimos! No se puede eliminar la cola predeterminada.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Hide options</source>
        <translation>Ocultar opciones</translation>
    </message>
    <message>
        <source>Show options</source>
        <translation>Mostrar opciones</translation>
    </message>
    <message>
        <source>Some items didn&apos;t transferred successfully!</source>
        <translation>¡Algunos elementos no se han podido transferir!</translation>
    </message>
    <message>
        <source>Please stop download progress first.</source>
        <translation>Detenga primero la descarga en curso.</translation>
    </message>
    <message>
        <source>&lt;center&gt;Do you want to continue?&lt;/center&gt;</source>
        <translation>&lt;center&gt;¿Quiere continuar?&lt;/center&gt;</translation>
    </message>
    <message>
        <source>don&apos;t show this message again</source>
        <translation>no volver a mostrar este mensaje</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;center&gt;This operation will delete                     downloaded files from your hard disk&lt;br&gt;PERMANENTLY!&lt;/center&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;center&gt;¡Esta operación eliminará los archivos descargados&lt;br&gt;de su disco duro PARA SIEMPRE!&lt;/center&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Operation was not successful!</source>
        <translation>¡La operación no se ha completado!</translation>
    </message>
    <message>
        <source>Please stop the following category first: </source>
        <translation>Detenga primero la siguiente categoría: </translation>
    </message>
    <message>
        <source>Operation was not successful! Please stop the following category first: </source>
        <translation>¡La operación no se ha completado! Detenga primero la siguiente categoría: </translation>
    </message>
    <message>
        <source>Stop the following download first: </source>
        <translation>Detenga primero la siguiente descarga: </translation>
    </message>
    <message>
        <source>Please stop the following download first: </source>
        <translation>Detenga primero la siguiente descarga: </translation>
    </message>
    <message>
        <source>Not Found</source>
        <translation>No encontrado</translation>
    </message>
    <message>
        <source>Select a directory</source>
        <translation>Seleccione una carpeta</translation>
    </message>
    <message>
        <source>Operation was not successful! Following download must be completed first: </source>
        <translation>¡La operación no se ha completado! Primero debe terminar la siguiente descarga: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Video file status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;Estado del archivo de vídeo: &lt;/b&gt;</translation>
    </message>
    <message>
        <source> downloaded</source>
        <translation> descargado</translation>
    </message>
    <message>
        <source>&lt;b&gt;Audio file status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;Estado del archivo de audio: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;Estado: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Muxing status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;Estado del multiplexado: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>Stop all downloads first!</source>
        <translation>¡Detenga primero todas las descargas!</translation>
    </message>
    <message>
        <source>&lt;b&gt;Link&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Enlace&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Descargado&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Transfer rate&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Velocidad de transferencia&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Estimated time left&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Tiempo restante estimado&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Fragments&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Fragmentos&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Connections&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Conexiones&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Status&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Estado&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>Queue Stopped!</source>
        <translation>¡Cola detenida!</translation>
    </message>
    <message>
        <source>Queue completed!</source>
        <translation>¡Cola completada!</translation>
    </message>
    <message>
        <source>Moving is</source>
        <translation>El traslado ha</translation>
    </message>
    <message>
        <source>finished!</source>
        <translation>¡terminado!</translation>
    </message>
</context>
<context>
    <name>mainwindow_ui_tr</name>
    <message>
        <source>Zelvaronix Download Manager</source>
        <translation>Gestor de descargas Zelvaronix</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nombre del archivo</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Descargado</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Porcentaje</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Conexiones</translation>
    </message>
    <message>
        <source>Transfer Rate</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Estimated Time Left</source>
        <translation>Tiempo restante</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Enlace</translation>
    </message>
    <message>
        <source>First Try Date</source>
        <translation>Fecha del primer intento</translation>
    </message>
    <message>
        <source>Last Try Date</source>
        <translation>Fecha del último intento</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Filas</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Columnas</translation>
    </message>
    <message>
        <source>Hide Options</source>
        <translation>Ocultar opciones</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Hora de inicio</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Hora de fin</translation>
    </message>
    <message>
        <source>Download bottom of
 the list first</source>
        <translation>Descargar primero
 el final de la lista</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>After download</source>
        <translation>Tras la descarga</translation>
    </message>
    <message>
        <source>Shut Down</source>
        <translation>Apagar</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Keep System Awake!</source>
        <translation>¡Mantener el sistema activo!</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;This option will prevent the system from going to sleep.            It is necessary if your power manager is suspending the system automatically. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Esta opción impide que el sistema entre en suspensión. Es necesaria si su gestor de energía suspende el sistema automáticamente. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Download list</source>
        <translation>Lista de descargas</translation>
    </message>
    <message>
        <source>Send to</source>
        <translation>Enviar a</translation>
    </message>
    <message>
        <source>Start Mixing</source>
        <translation>Iniciar mezcla</translation>
    </message>
    <message>
        <source>&lt;b&gt;Video File Status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;Estado del archivo de vídeo: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Audio File Status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;Estado del archivo de audio: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;Estado: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Mixing status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;Estado de la mezcla: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>Find Video Links...</source>
        <translation>Buscar enlaces de vídeo…</translation>
    </message>
    <message>
        <source>Download video or audio from Youtube, Vimeo, etc.</source>
        <translation>Descargar vídeo o audio de Youtube, Vimeo, etc.</translation>
    </message>
    <message>
        <source>Stop All Active Downloads</source>
        <translation>Detener todas las descargas activas</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Tamaño del archivo</translation>
    </message>
    <message>
        <source>Download Status</source>
        <translation>Estado de la descarga</translation>
    </message>
    <message>
        <source>Show System Tray Icon</source>
        <translation>Mostrar icono en la bandeja del sistema</translation>
    </message>
    <message>
        <source>Show/Hide system tray icon</source>
        <translation>Mostrar/ocultar el icono de la bandeja del sistema</translation>
    </message>
    <message>
        <source>Show Menubar</source>
        <translation>Mostrar barra de menús</translation>
    </message>
    <message>
        <source>Show Side Panel</source>
        <translation>Mostrar panel lateral</translation>
    </message>
    <message>
        <source>Minimize to System Tray</source>
        <translation>Minimizar a la bandeja del sistema</translation>
    </message>
    <message>
        <source>Add New Download Link...</source>
        <translation>Añadir enlace de descarga…</translation>
    </message>
    <message>
        <source>Add New Download Link</source>
        <translation>Añadir enlace de descarga</translation>
    </message>
    <message>
        <source>Import Links from Text File...</source>
        <translation>Importar enlaces de un archivo de texto…</translation>
    </message>
    <message>
        <source>Create a text file and put links in it, line by line!</source>
        <translation>¡Cree un archivo de texto y ponga en él los enlaces, uno por línea!</translation>
    </message>
    <message>
        <source>Import Links from Clipboard...</source>
        <translation>Importar enlaces del portapapeles…</translation>
    </message>
    <message>
        <source>Import Links From Clipboard</source>
        <translation>Importar enlaces del portapapeles</translation>
    </message>
    <message>
        <source>Resume Download</source>
        <translation>Reanudar descarga</translation>
    </message>
    <message>
        <source>Pause Download</source>
        <translation>Pausar descarga</translation>
    </message>
    <message>
        <source>Stop Download</source>
        <translation>Detener descarga</translation>
    </message>
    <message>
        <source>Stop/Cancel Download</source>
        <translation>Detener/cancelar descarga</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propiedades</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Open File...</source>
        <translation>Abrir archivo…</translation>
    </message>
    <message>
        <source>Open Download Folder</source>
        <translation>Abrir carpeta de descargas</translation>
    </message>
    <message>
        <source>Open Default Download Folder</source>
        <translation>Abrir carpeta de descargas predeterminada</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Clear Download List</source>
        <translation>Vaciar lista de descargas</translation>
    </message>
    <message>
        <source>Clear all items in download list</source>
        <translation>Quitar todos los elementos de la lista de descargas</translation>
    </message>
    <message>
        <source>Remove Selected Downloads from List</source>
        <translation>Quitar de la lista las descargas seleccionadas</translation>
    </message>
    <message>
        <source>Delete Selected Download Files</source>
        <translation>Eliminar los archivos descargados seleccionados</translation>
    </message>
    <message>
        <source>Move Selected Download Files to Another Folder...</source>
        <translation>Mover los archivos seleccionados a otra carpeta…</translation>
    </message>
    <message>
        <source>Move Selected Download Files to Another Folder</source>
        <translation>Mover los archivos seleccionados a otra carpeta</translation>
    </message>
    <message>
        <source>Create New Queue...</source>
        <translation>Crear cola nueva…</translation>
    </message>
    <message>
        <source>Create new download queue</source>
        <translation>Crear una cola de descargas nueva</translation>
    </message>
    <message>
        <source>Remove Queue</source>
        <translation>Eliminar cola</translation>
    </message>
    <message>
        <source>Remove this queue</source>
        <translation>Eliminar esta cola</translation>
    </message>
    <message>
        <source>Start this queue</source>
        <translation>Iniciar esta cola</translation>
    </message>
    <message>
        <source>Start Queue</source>
        <translation>Iniciar cola</translation>
    </message>
    <message>
        <source>Stop this queue</source>
        <translation>Detener esta cola</translation>
    </message>
    <message>
        <source>Stop Queue</source>
        <translation>Detener cola</translation>
    </message>
    <message>
        <source>Move Selected Items Up</source>
        <translation>Subir elementos seleccionados</translation>
    </message>
    <message>
        <source>Move currently selected items up by one row</source>
        <translation>Subir una fila los elementos seleccionados</translation>
    </message>
    <message>
        <source>Move Selected Items Down</source>
        <translation>Bajar elementos seleccionados</translation>
    </message>
    <message>
        <source>Move currently selected items down by one row</source>
        <translation>Bajar una fila los elementos seleccionados</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Report an Issue</source>
        <translation>Informar de un problema</translation>
    </message>
    <message>
        <source>Report an issue</source>
        <translation>Informar de un problema</translation>
    </message>
    <message>
        <source>Show Log File</source>
        <translation>Mostrar archivo de registro</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>&amp;Download</source>
        <translation>&amp;Descargar</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>&amp;Queue</source>
        <translation>&amp;Cola</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>Cola</translation>
    </message>
    <message>
        <source>V&amp;ideo Finder</source>
        <translation>&amp;Buscador de vídeos</translation>
    </message>
    <message>
        <source>Video Finder</source>
        <translation>Buscador de vídeos</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Ordenar por</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>Tool bar</source>
        <translation>Barra de herramientas</translation>
    </message>
    <message>
        <source>Show main Window</source>
        <translation>Mostrar ventana principal</translation>
    </message>
    <message>
        <source>Send selected downloads to</source>
        <translation>Enviar las descargas seleccionadas a</translation>
    </message>
    <message>
        <source>Add to</source>
        <translation>Añadir a</translation>
    </message>
    <message>
        <source>Minimize to system tray</source>
        <translation>Minimizar a la bandeja del sistema</translation>
    </message>
</context>
<context>
    <name>progress_src_ui_tr</name>
    <message>
        <source>Shutdown is not possible</source>
        <translation>No es posible apagar el sistema</translation>
    </message>
    <message>
        <source>sudo was not found</source>
        <translation>No se ha encontrado sudo</translation>
    </message>
</context>
<context>
    <name>progress_ui_tr</name>
    <message>
        <source>Zelvaronix Download Manager</source>
        <translation>Gestor de descargas Zelvaronix</translation>
    </message>
    <message>
        <source>Download Information</source>
        <translation>Información de la descarga</translation>
    </message>
    <message>
        <source>Link: </source>
        <translation>Enlace: </translation>
    </message>
    <message>
        <source>Status: </source>
        <translation>Estado: </translation>
    </message>
    <message>
        <source>Downloaded:</source>
        <translation>Descargado:</translation>
    </message>
    <message>
        <source>Transfer rate: </source>
        <translation>Velocidad: </translation>
    </message>
    <message>
        <source>Estimated time left:</source>
        <translation>Tiempo restante estimado:</translation>
    </message>
    <message>
        <source>Number of connections: </source>
        <translation>Número de conexiones: </translation>
    </message>
    <message>
        <source>After download</source>
        <translation>Tras la descarga</translation>
    </message>
    <message>
        <source>Shut Down</source>
        <translation>Apagar</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Download Options</source>
        <translation>Opciones de descarga</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reanudar</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
</context>
<context>
    <name>setting_src_ui_tr</name>
    <message>
        <source>FFMPEG must be installed to play the notification sound.</source>
        <translation>FFMPEG debe estar instalado para reproducir el sonido de notificación.</translation>
    </message>
    <message>
        <source>Select a directory</source>
        <translation>Seleccione una carpeta</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;center&gt;This shortcut has been used before!                    Use another one!&lt;/center&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;center&gt;¡Este atajo ya está en uso! ¡Use otro!&lt;/center&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Restart Zelvaronix!</source>
        <translation>¡Reinicie Zelvaronix!</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;center&gt;Restart Zelvaronix Please!&lt;/center&gt;&lt;/b&gt;&lt;br&gt;&lt;center&gt;Some changes take effect after restarting Zelvaronix&lt;/center&gt;</source>
        <translation>&lt;b&gt;&lt;center&gt;¡Reinicie Zelvaronix, por favor!&lt;/center&gt;&lt;/b&gt;&lt;br&gt;&lt;center&gt;Algunos cambios se aplican tras reiniciar Zelvaronix&lt;/center&gt;</translation>
    </message>
</context>
<context>
    <name>setting_ui_tr</name>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Minimize to System Tray</source>
        <translation>Minimizar a la bandeja del sistema</translation>
    </message>
    <message>
        <source>Remove Download Items</source>
        <translation>Quitar descargas</translation>
    </message>
    <message>
        <source>Delete Download Items</source>
        <translation>Eliminar descargas</translation>
    </message>
    <message>
        <source>Move Selected Items Up</source>
        <translation>Subir elementos seleccionados</translation>
    </message>
    <message>
        <source>Move Selected Items Down</source>
        <translation>Bajar elementos seleccionados</translation>
    </message>
    <message>
        <source>Add New Download Link</source>
        <translation>Añadir enlace de descarga</translation>
    </message>
    <message>
        <source>Add New Video Link</source>
        <translation>Añadir enlace de vídeo</translation>
    </message>
    <message>
        <source>Import Links from Text File</source>
        <translation>Importar enlaces de un archivo de texto</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Press new keys</source>
        <translation>Pulse las nuevas teclas</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Volume : </source>
        <translation>Volumen: </translation>
    </message>
    <message>
        <source>Download Options</source>
        <translation>Opciones de descarga</translation>
    </message>
    <message>
        <source>Number of tries: </source>
        <translation>Número de intentos: </translation>
    </message>
    <message>
        <source>Set number of retries if download failed.</source>
        <translation>Número de reintentos si falla la descarga.</translation>
    </message>
    <message>
        <source>Wait period between retries (seconds): </source>
        <translation>Espera entre reintentos (segundos): </translation>
    </message>
    <message>
        <source>Set the seconds to wait between retries.</source>
        <translation>Segundos de espera entre reintentos.</translation>
    </message>
    <message>
        <source>Timeout (seconds): </source>
        <translation>Tiempo de espera (segundos): </translation>
    </message>
    <message>
        <source>Set timeout in seconds. </source>
        <translation>Tiempo de espera en segundos. </translation>
    </message>
    <message>
        <source>Number of connections: </source>
        <translation>Número de conexiones: </translation>
    </message>
    <message>
        <source>Using multiple connections can help speed up your download.</source>
        <translation>Usar varias conexiones puede acelerar la descarga.</translation>
    </message>
    <message>
        <source>Chunk size(KiB): </source>
        <translation>Tamaño de bloque (KiB): </translation>
    </message>
    <message>
        <source>The size of the pieces in which the HTTP client reads a download. Best left as it is, unless you know what it changes.</source>
        <translation>El tamaño de los fragmentos con que el cliente HTTP lee una descarga. Es mejor no cambiarlo, salvo que sepa qué efecto tiene.</translation>
    </message>
    <message>
        <source>Wait period between each download in queue:</source>
        <translation>Espera entre cada descarga de la cola:</translation>
    </message>
    <message>
        <source>Format HH:MM</source>
        <translation>Formato HH:MM</translation>
    </message>
    <message>
        <source>Don&apos;t use certificate to verify the peers</source>
        <translation>No usar certificado para verificar los pares</translation>
    </message>
    <message>
        <source>This option avoids SSL/TLS handshake failure. But use it at your own risk!</source>
        <translation>Esta opción evita fallos en la negociación SSL/TLS. ¡Pero úsela bajo su propia responsabilidad!</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Download folder: </source>
        <translation>Carpeta de descargas: </translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambiar</translation>
    </message>
    <message>
        <source>Create subfolders for Music,Videos, ... in default download folder</source>
        <translation>Crear subcarpetas Música, Vídeos… en la carpeta de descargas predeterminada</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notificaciones</translation>
    </message>
    <message>
        <source>Enable Notification Sounds</source>
        <translation>Activar sonidos de notificación</translation>
    </message>
    <message>
        <source>Notification type: </source>
        <translation>Tipo de notificación: </translation>
    </message>
    <message>
        <source>Native notification</source>
        <translation>Notificación nativa</translation>
    </message>
    <message>
        <source>QT notification</source>
        <translation>Notificación de Qt</translation>
    </message>
    <message>
        <source>Style: </source>
        <translation>Estilo: </translation>
    </message>
    <message>
        <source>Language: </source>
        <translation>Idioma: </translation>
    </message>
    <message>
        <source>Color scheme: </source>
        <translation>Esquema de color: </translation>
    </message>
    <message>
        <source>Icons: </source>
        <translation>Iconos: </translation>
    </message>
    <message>
        <source>Toolbar icons size: </source>
        <translation>Tamaño de iconos de la barra de herramientas: </translation>
    </message>
    <message>
        <source>Font: </source>
        <translation>Tipo de letra: </translation>
    </message>
    <message>
        <source>Size: </source>
        <translation>Tamaño: </translation>
    </message>
    <message>
        <source>If browser is opened, start Zelvaronix in system tray</source>
        <translation>Si se abre el navegador, iniciar Zelvaronix en la bandeja del sistema</translation>
    </message>
    <message>
        <source>Hide main window if close button clicked.</source>
        <translation>Ocultar la ventana principal al pulsar el botón de cerrar.</translation>
    </message>
    <message>
        <source>This feature may not work in your operating system.</source>
        <translation>Puede que esta función no funcione en su sistema operativo.</translation>
    </message>
    <message>
        <source>Enable system tray icon</source>
        <translation>Activar icono en la bandeja del sistema</translation>
    </message>
    <message>
        <source>Show download complete dialog when download is finished</source>
        <translation>Mostrar un diálogo al completarse la descarga</translation>
    </message>
    <message>
        <source>Show menubar</source>
        <translation>Mostrar barra de menús</translation>
    </message>
    <message>
        <source>Show side panel</source>
        <translation>Mostrar panel lateral</translation>
    </message>
    <message>
        <source>Show download progress window</source>
        <translation>Mostrar ventana de progreso de la descarga</translation>
    </message>
    <message>
        <source>Run Zelvaronix at startup</source>
        <translation>Ejecutar Zelvaronix al iniciar el sistema</translation>
    </message>
    <message>
        <source>Keep system awake!</source>
        <translation>¡Mantener el sistema activo!</translation>
    </message>
    <message>
        <source>This option keeps the system from going to sleep while Zelvaronix downloads. It is needed when your power manager suspends the system.</source>
        <translation>Esta opción impide que el sistema entre en suspensión mientras Zelvaronix descarga. Es necesaria si su gestor de energía suspende el sistema.</translation>
    </message>
    <message>
        <source>Check system clipboard for copied links</source>
        <translation>Vigilar los enlaces copiados en el portapapeles</translation>
    </message>
    <message>
        <source>Zelvaronix checks the clipboard for copied links and offers to download them.</source>
        <translation>Zelvaronix vigila los enlaces copiados en el portapapeles y ofrece descargarlos.</translation>
    </message>
    <message>
        <source>Download requests from the browser will be executed immediately.</source>
        <translation>Las solicitudes de descarga del navegador se ejecutarán de inmediato.</translation>
    </message>
    <message>
        <source>A download request from the browser extension starts at once, without the Add Link window.</source>
        <translation>Una solicitud de descarga de la extensión del navegador empieza de inmediato, sin la ventana de añadir enlace.</translation>
    </message>
    <message>
        <source>Columns Customization</source>
        <translation>Personalizar columnas</translation>
    </message>
    <message>
        <source>Show these columns:</source>
        <translation>Mostrar estas columnas:</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nombre del archivo</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Descargado</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Porcentaje</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Conexiones</translation>
    </message>
    <message>
        <source>Transfer Rate</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Estimated Time Left</source>
        <translation>Tiempo restante</translation>
    </message>
    <message>
        <source>First Try Date</source>
        <translation>Fecha del primer intento</translation>
    </message>
    <message>
        <source>Last Try Date</source>
        <translation>Fecha del último intento</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Video Finder Options</source>
        <translation>Opciones del buscador de vídeos</translation>
    </message>
    <message>
        <source>Maximum number of links to capture:&lt;br/&gt;&lt;small&gt;(If browser sends multiple video links at a time)&lt;/small&gt;</source>
        <translation>Número máximo de enlaces que capturar:&lt;br/&gt;&lt;small&gt;(si el navegador envía varios enlaces de vídeo a la vez)&lt;/small&gt;</translation>
    </message>
    <message>
        <source>Maximum number of links to capture:</source>
        <translation>Número máximo de enlaces que capturar:</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Atajos</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Acción</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Atajo</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Predeterminados</translation>
    </message>
    <message>
        <source>Look for checksum files</source>
        <translation>Buscar archivos de suma de verificación</translation>
    </message>
    <message>
        <source>Before a download is called complete, its file is checked against a checksum file that the server keeps beside it (such as file.iso.sha256 or SHA256SUMS), when there is one.</source>
        <translation>Antes de dar una descarga por completada, su archivo se comprueba con un archivo de suma de verificación que el servidor guarda junto a él (como file.iso.sha256 o SHA256SUMS), si existe.</translation>
    </message>
</context>
<context>
    <name>text_ui_tr</name>
    <message>
        <source>The text file is larger than %1 MiB; no links were taken from it.</source>
        <translation>El archivo de texto supera los %1 MiB; no se ha tomado ningún enlace de él.</translation>
    </message>
    <message>
        <source>The text file holds more than %1 links; no links were taken from it.</source>
        <translation>El archivo de texto contiene más de %1 enlaces; no se ha tomado ningún enlace de él.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Zelvaronix Download Manager</source>
        <translation>Gestor de descargas Zelvaronix</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Enlaces</translation>
    </message>
    <message>
        <source>Select all rows</source>
        <translation>Seleccionar todas las filas</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Deseleccionar todo</translation>
    </message>
    <message>
        <source>Add to queue: </source>
        <translation>Añadir a la cola: </translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>IP:</source>
        <translation>IP:</translation>
    </message>
    <message>
        <source>Proxy username: </source>
        <translation>Usuario del proxy: </translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Puerto:</translation>
    </message>
    <message>
        <source>Proxy password: </source>
        <translation>Contraseña del proxy: </translation>
    </message>
    <message>
        <source>Download username and password</source>
        <translation>Usuario y contraseña de la descarga</translation>
    </message>
    <message>
        <source>Download username: </source>
        <translation>Usuario de la descarga: </translation>
    </message>
    <message>
        <source>Download password: </source>
        <translation>Contraseña de la descarga: </translation>
    </message>
    <message>
        <source>Download folder: </source>
        <translation>Carpeta de descargas: </translation>
    </message>
    <message>
        <source>Change Download Folder</source>
        <translation>Cambiar carpeta de descargas</translation>
    </message>
    <message>
        <source>Number of connections:</source>
        <translation>Número de conexiones:</translation>
    </message>
    <message>
        <source>Download Options</source>
        <translation>Opciones de descarga</translation>
    </message>
</context>
<context>
    <name>video_finder_progress_ui_tr</name>
    <message>
        <source>&lt;b&gt;Video file status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;Estado del archivo de vídeo: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>Video file status: </source>
        <translation>Estado del archivo de vídeo: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Audio file status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;Estado del archivo de audio: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>Audio file status: </source>
        <translation>Estado del archivo de audio: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Mixing status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;Estado de la mezcla: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>Mixing status: </source>
        <translation>Estado de la mezcla: </translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>&lt;b&gt;Muxing status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;Estado del multiplexado: &lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>ytaddlink_src_ui_tr</name>
    <message>
        <source>No video</source>
        <translation>Sin vídeo</translation>
    </message>
    <message>
        <source>No audio</source>
        <translation>Sin audio</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>Mejor calidad</translation>
    </message>
    <message>
        <source>Video Finder</source>
        <translation>Buscador de vídeos</translation>
    </message>
    <message>
        <source>Fetch Media List</source>
        <translation>Obtener lista de medios</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Select a format</source>
        <translation>Seleccione un formato</translation>
    </message>
    <message>
        <source>Advanced options</source>
        <translation>Opciones avanzadas</translation>
    </message>
    <message>
        <source>Video format:</source>
        <translation>Formato de vídeo:</translation>
    </message>
    <message>
        <source>Audio format:</source>
        <translation>Formato de audio:</translation>
    </message>
    <message>
        <source>Fetching Media Info...</source>
        <translation>Obteniendo información del medio…</translation>
    </message>
    <message>
        <source>Duration </source>
        <translation>Duración </translation>
    </message>
</context>
</TS>
