<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="en_US">
<context>
    <name>about_ui_tr</name>
    <message>
        <source>About Zelvaronix</source>
        <translation>Acerca do Zelvaronix</translation>
    </message>
    <message>
        <source>Zelvaronix Download Manager</source>
        <translation>Gestor de Transferências Zelvaronix</translation>
    </message>
    <message>
        <source>Version </source>
        <comment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</comment>
        <translation>Version </translation>
    </message>
    <message>
        <source>Home page</source>
        <comment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</comment>
        <translation>Home page</translation>
    </message>
    <message>
        <source>Telegram channel</source>
        <comment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</comment>
        <translation>Telegram channel</translation>
    </message>
    <message>
        <source>Mastodon</source>
        <comment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</comment>
        <translation>Mastodon</translation>
    </message>
    <message>
        <source>Developers</source>
        <translation>Programadores</translation>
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
        <translation>Agradecimentos especiais a:</translation>
    </message>
    <message>
        <source>our contributors</source>
        <comment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</comment>
        <translation>our contributors</translation>
    </message>
    <message>
        <source>Acknowledgments</source>
        <translation>Agradecimentos</translation>
    </message>
    <message>
        <source>Acknowledgments:</source>
        <translation>Agradecimentos:</translation>
    </message>
    <message>
        <source>yt-dlp project</source>
        <comment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</comment>
        <translation>yt-dlp project</translation>
    </message>
    <message>
        <source>FFmpeg project</source>
        <comment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</comment>
        <translation>FFmpeg project</translation>
    </message>
    <message>
        <source>curl project</source>
        <comment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</comment>
        <translation>curl project</translation>
    </message>
    <message>
        <source>Qt project</source>
        <comment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</comment>
        <translation>Qt project</translation>
    </message>
    <message>
        <source>Translators</source>
        <translation>Tradutores</translation>
    </message>
    <message>
        <source>License</source>
        <translation>Licença</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>addlink_ui_tr</name>
    <message>
        <source>Video Link: </source>
        <translation>Ligação do vídeo: </translation>
    </message>
    <message>
        <source>Audio Link: </source>
        <translation>Ligação do áudio: </translation>
    </message>
    <message>
        <source>Add Download Link</source>
        <translation>Adicionar ligação de transferência</translation>
    </message>
    <message>
        <source>Download link: </source>
        <translation>Ligação de transferência: </translation>
    </message>
    <message>
        <source>Change file name: </source>
        <translation>Alterar nome do ficheiro: </translation>
    </message>
    <message>
        <source>Add to category: </source>
        <translation>Adicionar à categoria: </translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Ligação</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Detect System Proxy Settings</source>
        <translation>Detetar definições de proxy do sistema</translation>
    </message>
    <message>
        <source>IP: </source>
        <translation>IP: </translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Porta:</translation>
    </message>
    <message>
        <source>Proxy username: </source>
        <translation>Utilizador do proxy: </translation>
    </message>
    <message>
        <source>Proxy password: </source>
        <translation>Palavra-passe do proxy: </translation>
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
        <translation>Utilizador e palavra-passe da transferência</translation>
    </message>
    <message>
        <source>Download username: </source>
        <translation>Utilizador da transferência: </translation>
    </message>
    <message>
        <source>Download password: </source>
        <translation>Palavra-passe da transferência: </translation>
    </message>
    <message>
        <source>Download Folder: </source>
        <translation>Pasta de transferências: </translation>
    </message>
    <message>
        <source>Change Download Folder</source>
        <translation>Alterar pasta de transferências</translation>
    </message>
    <message>
        <source>Remember this path</source>
        <translation>Memorizar este caminho</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>Hora de início</translation>
    </message>
    <message>
        <source>End time</source>
        <translation>Hora de fim</translation>
    </message>
    <message>
        <source>Number of connections:</source>
        <translation>Número de ligações:</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>Mais opções</translation>
    </message>
    <message>
        <source>Referrer: </source>
        <translation>Referenciador: </translation>
    </message>
    <message>
        <source>Header: </source>
        <translation>Cabeçalho: </translation>
    </message>
    <message>
        <source>User agent: </source>
        <translation>Agente do utilizador: </translation>
    </message>
    <message>
        <source>Load cookies: </source>
        <translation>Carregar cookies: </translation>
    </message>
    <message>
        <source>Advanced Options</source>
        <translation>Opções avançadas</translation>
    </message>
    <message>
        <source>Download Later</source>
        <translation>Transferir mais tarde</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>user</source>
        <translation>utilizador</translation>
    </message>
    <message>
        <source>server header</source>
        <translation>cabeçalho do servidor</translation>
    </message>
    <message>
        <source>server checksum file</source>
        <translation>ficheiro de soma de verificação do servidor</translation>
    </message>
    <message>
        <source>Checksum: not verified: no checksum known</source>
        <translation>Soma de verificação: não verificada: nenhuma soma conhecida</translation>
    </message>
    <message>
        <source>Checksum: %1 verified (%2)</source>
        <translation>Soma de verificação: %1 verificada (%2)</translation>
    </message>
    <message>
        <source>Checksum: %1 mismatch (%2)</source>
        <translation>Soma de verificação: %1 não coincide (%2)</translation>
    </message>
    <message>
        <source>Checksum: %1 not verified yet (%2)</source>
        <translation>Soma de verificação: %1 ainda não verificada (%2)</translation>
    </message>
    <message>
        <source>Checksum</source>
        <translation>Soma de verificação</translation>
    </message>
    <message>
        <source>This is not a checksum. Write it as sha-256:HEX (or sha-512, sha-1, md5), or give the hex digits alone.</source>
        <translation>Isto não é uma soma de verificação. Escreva-a como sha-256:HEX (ou sha-512, sha-1, md5) ou introduza apenas os dígitos hexadecimais.</translation>
    </message>
    <message>
        <source>Checksum: </source>
        <translation>Soma de verificação: </translation>
    </message>
    <message>
        <source>sha-256:HEX, or the hex digits alone</source>
        <translation>sha-256:HEX, ou apenas os dígitos hexadecimais</translation>
    </message>
</context>
<context>
    <name>after_download_src_ui_tr</name>
    <message>
        <source>&lt;b&gt;File name&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Nome do ficheiro&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Size&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Tamanho&lt;/b&gt;: </translation>
    </message>
</context>
<context>
    <name>after_download_ui_tr</name>
    <message>
        <source>Zelvaronix Download Manager</source>
        <translation>Gestor de Transferências Zelvaronix</translation>
    </message>
    <message>
        <source>&lt;b&gt;Download Completed!&lt;/b&gt;</source>
        <translation>&lt;b&gt;Transferência concluída!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Download Completed!</source>
        <translation>Transferência concluída!</translation>
    </message>
    <message>
        <source>&lt;b&gt;File name&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Nome do ficheiro&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nome do ficheiro</translation>
    </message>
    <message>
        <source>&lt;b&gt;Size&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Tamanho&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>&lt;b&gt;Link&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Ligação&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Ligação</translation>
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
        <translation>  Abrir ficheiro  </translation>
    </message>
    <message>
        <source>Open Download Folder</source>
        <translation>Abrir pasta de transferências</translation>
    </message>
    <message>
        <source>   OK   </source>
        <translation>   OK   </translation>
    </message>
    <message>
        <source>Don&apos;t show this message again.</source>
        <translation>Não voltar a mostrar esta mensagem.</translation>
    </message>
    <message>
        <source>Checksum</source>
        <translation>Soma de verificação</translation>
    </message>
</context>
<context>
    <name>log_window_ui_tr</name>
    <message>
        <source>Zelvaronix Log</source>
        <translation>Registo do Zelvaronix</translation>
    </message>
    <message>
        <source>Initialization and information</source>
        <translation>Inicialização e informações</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Transferências</translation>
    </message>
    <message>
        <source>Errors and warnings</source>
        <translation>Erros e avisos</translation>
    </message>
    <message>
        <source>Clear Log Messages</source>
        <translation>Limpar mensagens do registo</translation>
    </message>
    <message>
        <source>Refresh Log Messages</source>
        <translation>Atualizar mensagens do registo</translation>
    </message>
    <message>
        <source>Report Issue</source>
        <translation>Reportar problema</translation>
    </message>
    <message>
        <source>Copy Selected to Clipboard</source>
        <translation>Copiar seleção para a área de transferência</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>mainwindow_src_ui_tr</name>
    <message>
        <source>Speed : Maximum</source>
        <translation>Velocidade: máxima</translation>
    </message>
    <message>
        <source>Please stop the following category: </source>
        <translation>Pare a seguinte categoria: </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;center&gt;This link has been added before!                    Are you sure you want to add it again?&lt;/center&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;center&gt;Esta ligação já foi adicionada! Tem a certeza de que a quer adicionar novamente?&lt;/center&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Operation was not successful.</source>
        <translation>A operação não teve êxito.</translation>
    </message>
    <message>
        <source>Download Starts</source>
        <translation>Transferência iniciada</translation>
    </message>
    <message>
        <source>Download Scheduled</source>
        <translation>Transferência agendada</translation>
    </message>
    <message>
        <source>Please resume the following category: </source>
        <translation>Retome a seguinte categoria: </translation>
    </message>
    <message>
        <source>Download is in progress by video finder!</source>
        <translation>O localizador de vídeos está a transferir!</translation>
    </message>
    <message>
        <source>be patient!</source>
        <translation>aguarde, por favor!</translation>
    </message>
    <message>
        <source>Please retry in a minute!</source>
        <translation>Tente novamente daqui a um minuto!</translation>
    </message>
    <message>
        <source>Select the text file that contains links</source>
        <translation>Selecione o ficheiro de texto que contém as ligações</translation>
    </message>
    <message>
        <source>The media-extraction library (yt-dlp) is not installed!</source>
        <translation>A biblioteca de extração de multimédia (yt-dlp) não está instalada!</translation>
    </message>
    <message>
        <source>ffmpeg is not installed!</source>
        <translation>O ffmpeg não está instalado!</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Erro!</translation>
    </message>
    <message>
        <source>Not enough free space in:</source>
        <translation>Espaço livre insuficiente em:</translation>
    </message>
    <message>
        <source>an error occurred</source>
        <translation>ocorreu um erro</translation>
    </message>
    <message>
        <source>muxing error</source>
        <translation>erro de multiplexagem</translation>
    </message>
    <message>
        <source>Zelvaronix Download Manager</source>
        <translation>Gestor de Transferências Zelvaronix</translation>
    </message>
    <message>
        <source>Download Stopped</source>
        <translation>Transferência parada</translation>
    </message>
    <message>
        <source>Error - </source>
        <translation>Erro - </translation>
    </message>
    <message>
        <source>Download Complete</source>
        <translation>Transferência concluída</translation>
    </message>
    <message>
        <source>Zelvaronix is shutting down</source>
        <translation>O Zelvaronix vai encerrar</translation>
    </message>
    <message>
        <source>your system in 20 seconds</source>
        <translation>o sistema dentro de 20 segundos</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>Erro: </translation>
    </message>
    <message>
        <source>Insufficient disk space!</source>
        <translation>Espaço em disco insuficiente!</translation>
    </message>
    <message>
        <source>There is not enough disk space available at the download folder! Please choose another one or clear some space.</source>
        <translation>Não há espaço em disco suficiente na pasta de transferências! Escolha outra ou liberte algum espaço.</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>Fila</translation>
    </message>
    <message>
        <source>Enter queue name:</source>
        <translation>Introduza o nome da fila:</translation>
    </message>
    <message>
        <source>queue</source>
        <translation>fila</translation>
    </message>
    <message>
        <source>already exists!</source>
        <translation>já existe!</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;center&gt;This operation will remove                     all download items in this queue&lt;br&gt;from &quot;All Downloads&quot; list!&lt;/center&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;center&gt;Esta operação vai remover todos os itens desta fila&lt;br&gt;da lista &quot;Todas as transferências&quot;!&lt;/center&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sorry! You can&apos;t remove default queue!&lt;/b&gt;</source>
        <translation>&lt;b&gt;Lamentamos! Não é possível remover a fila predefinida!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Hide options</source>
        <translation>Ocultar opções</translation>
    </message>
    <message>
        <source>Show options</source>
        <translation>Mostrar opções</translation>
    </message>
    <message>
        <source>Some items didn&apos;t transferred successfully!</source>
        <translation>Alguns itens não foram transferidos com êxito!</translation>
    </message>
    <message>
        <source>Please stop download progress first.</source>
        <translation>Pare primeiro a transferência em curso.</translation>
    </message>
    <message>
        <source>&lt;center&gt;Do you want to continue?&lt;/center&gt;</source>
        <translation>&lt;center&gt;Quer continuar?&lt;/center&gt;</translation>
    </message>
    <message>
        <source>don&apos;t show this message again</source>
        <translation>não voltar a mostrar esta mensagem</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;center&gt;This operation will delete                     downloaded files from your hard disk&lt;br&gt;PERMANENTLY!&lt;/center&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;center&gt;Esta operação vai eliminar os ficheiros transferidos do seu disco&lt;br&gt;PERMANENTEMENTE!&lt;/center&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Operation was not successful!</source>
        <translation>A operação não teve êxito!</translation>
    </message>
    <message>
        <source>Please stop the following category first: </source>
        <translation>Pare primeiro a seguinte categoria: </translation>
    </message>
    <message>
        <source>Operation was not successful! Please stop the following category first: </source>
        <translation>A operação não teve êxito! Pare primeiro a seguinte categoria: </translation>
    </message>
    <message>
        <source>Stop the following download first: </source>
        <translation>Pare primeiro a seguinte transferência: </translation>
    </message>
    <message>
        <source>Please stop the following download first: </source>
        <translation>Pare primeiro a seguinte transferência: </translation>
    </message>
    <message>
        <source>Not Found</source>
        <translation>Não encontrado</translation>
    </message>
    <message>
        <source>Select a directory</source>
        <translation>Selecione uma pasta</translation>
    </message>
    <message>
        <source>Operation was not successful! Following download must be completed first: </source>
        <translation>A operação não teve êxito! Primeiro tem de concluir a seguinte transferência: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Video file status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;Estado do ficheiro de vídeo: &lt;/b&gt;</translation>
    </message>
    <message>
        <source> downloaded</source>
        <translation> transferido</translation>
    </message>
    <message>
        <source>&lt;b&gt;Audio file status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;Estado do ficheiro de áudio: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;Estado: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Muxing status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;Estado da multiplexagem: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>Stop all downloads first!</source>
        <translation>Pare primeiro todas as transferências!</translation>
    </message>
    <message>
        <source>&lt;b&gt;Link&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Ligação&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Transferido&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Transfer rate&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Taxa de transferência&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Estimated time left&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Tempo restante estimado&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Fragments&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Fragmentos&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Connections&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Ligações&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Status&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Estado&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>Queue Stopped!</source>
        <translation>Fila parada!</translation>
    </message>
    <message>
        <source>Queue completed!</source>
        <translation>Fila concluída!</translation>
    </message>
    <message>
        <source>Moving is</source>
        <translation>Movimentação</translation>
    </message>
    <message>
        <source>finished!</source>
        <translation>concluída!</translation>
    </message>
</context>
<context>
    <name>mainwindow_ui_tr</name>
    <message>
        <source>Zelvaronix Download Manager</source>
        <translation>Gestor de Transferências Zelvaronix</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nome do ficheiro</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Transferido</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Percentagem</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Ligações</translation>
    </message>
    <message>
        <source>Transfer Rate</source>
        <translation>Taxa de transferência</translation>
    </message>
    <message>
        <source>Estimated Time Left</source>
        <translation>Tempo restante</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Ligação</translation>
    </message>
    <message>
        <source>First Try Date</source>
        <translation>Data da 1.ª tentativa</translation>
    </message>
    <message>
        <source>Last Try Date</source>
        <translation>Data da última tentativa</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Linhas</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Colunas</translation>
    </message>
    <message>
        <source>Hide Options</source>
        <translation>Ocultar opções</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Hora de início</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Hora de fim</translation>
    </message>
    <message>
        <source>Download bottom of
 the list first</source>
        <translation>Transferir primeiro
 o fim da lista</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidade</translation>
    </message>
    <message>
        <source>After download</source>
        <translation>Após a transferência</translation>
    </message>
    <message>
        <source>Shut Down</source>
        <translation>Encerrar</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Keep System Awake!</source>
        <translation>Manter o sistema ativo!</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;This option will prevent the system from going to sleep.            It is necessary if your power manager is suspending the system automatically. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Esta opção impede que o sistema entre em suspensão. É necessária se a gestão de energia suspender o sistema automaticamente. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Download list</source>
        <translation>Lista de transferências</translation>
    </message>
    <message>
        <source>Send to</source>
        <translation>Enviar para</translation>
    </message>
    <message>
        <source>Start Mixing</source>
        <translation>Iniciar mistura</translation>
    </message>
    <message>
        <source>&lt;b&gt;Video File Status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;Estado do ficheiro de vídeo: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Audio File Status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;Estado do ficheiro de áudio: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;Estado: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Mixing status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;Estado da mistura: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>Find Video Links...</source>
        <translation>Procurar ligações de vídeo...</translation>
    </message>
    <message>
        <source>Download video or audio from Youtube, Vimeo, etc.</source>
        <translation>Transferir vídeo ou áudio do Youtube, Vimeo, etc.</translation>
    </message>
    <message>
        <source>Stop All Active Downloads</source>
        <translation>Parar todas as transferências ativas</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Tamanho do ficheiro</translation>
    </message>
    <message>
        <source>Download Status</source>
        <translation>Estado da transferência</translation>
    </message>
    <message>
        <source>Show System Tray Icon</source>
        <translation>Mostrar ícone na área de notificação</translation>
    </message>
    <message>
        <source>Show/Hide system tray icon</source>
        <translation>Mostrar/ocultar ícone na área de notificação</translation>
    </message>
    <message>
        <source>Show Menubar</source>
        <translation>Mostrar barra de menus</translation>
    </message>
    <message>
        <source>Show Side Panel</source>
        <translation>Mostrar painel lateral</translation>
    </message>
    <message>
        <source>Minimize to System Tray</source>
        <translation>Minimizar para a área de notificação</translation>
    </message>
    <message>
        <source>Add New Download Link...</source>
        <translation>Adicionar nova ligação de transferência...</translation>
    </message>
    <message>
        <source>Add New Download Link</source>
        <translation>Adicionar nova ligação de transferência</translation>
    </message>
    <message>
        <source>Import Links from Text File...</source>
        <translation>Importar ligações de ficheiro de texto...</translation>
    </message>
    <message>
        <source>Create a text file and put links in it, line by line!</source>
        <translation>Crie um ficheiro de texto e coloque nele as ligações, uma por linha!</translation>
    </message>
    <message>
        <source>Import Links from Clipboard...</source>
        <translation>Importar ligações da área de transferência...</translation>
    </message>
    <message>
        <source>Import Links From Clipboard</source>
        <translation>Importar ligações da área de transferência</translation>
    </message>
    <message>
        <source>Resume Download</source>
        <translation>Retomar transferência</translation>
    </message>
    <message>
        <source>Pause Download</source>
        <translation>Pausar transferência</translation>
    </message>
    <message>
        <source>Stop Download</source>
        <translation>Parar transferência</translation>
    </message>
    <message>
        <source>Stop/Cancel Download</source>
        <translation>Parar/cancelar transferência</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriedades</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progresso</translation>
    </message>
    <message>
        <source>Open File...</source>
        <translation>Abrir ficheiro...</translation>
    </message>
    <message>
        <source>Open Download Folder</source>
        <translation>Abrir pasta de transferências</translation>
    </message>
    <message>
        <source>Open Default Download Folder</source>
        <translation>Abrir pasta de transferências predefinida</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Clear Download List</source>
        <translation>Limpar lista de transferências</translation>
    </message>
    <message>
        <source>Clear all items in download list</source>
        <translation>Limpar todos os itens da lista de transferências</translation>
    </message>
    <message>
        <source>Remove Selected Downloads from List</source>
        <translation>Remover da lista as transferências selecionadas</translation>
    </message>
    <message>
        <source>Delete Selected Download Files</source>
        <translation>Eliminar os ficheiros transferidos selecionados</translation>
    </message>
    <message>
        <source>Move Selected Download Files to Another Folder...</source>
        <translation>Mover os ficheiros selecionados para outra pasta...</translation>
    </message>
    <message>
        <source>Move Selected Download Files to Another Folder</source>
        <translation>Mover os ficheiros selecionados para outra pasta</translation>
    </message>
    <message>
        <source>Create New Queue...</source>
        <translation>Criar nova fila...</translation>
    </message>
    <message>
        <source>Create new download queue</source>
        <translation>Criar nova fila de transferências</translation>
    </message>
    <message>
        <source>Remove Queue</source>
        <translation>Remover fila</translation>
    </message>
    <message>
        <source>Remove this queue</source>
        <translation>Remover esta fila</translation>
    </message>
    <message>
        <source>Start this queue</source>
        <translation>Iniciar esta fila</translation>
    </message>
    <message>
        <source>Start Queue</source>
        <translation>Iniciar fila</translation>
    </message>
    <message>
        <source>Stop this queue</source>
        <translation>Parar esta fila</translation>
    </message>
    <message>
        <source>Stop Queue</source>
        <translation>Parar fila</translation>
    </message>
    <message>
        <source>Move Selected Items Up</source>
        <translation>Mover itens selecionados para cima</translation>
    </message>
    <message>
        <source>Move currently selected items up by one row</source>
        <translation>Mover os itens selecionados uma linha para cima</translation>
    </message>
    <message>
        <source>Move Selected Items Down</source>
        <translation>Mover itens selecionados para baixo</translation>
    </message>
    <message>
        <source>Move currently selected items down by one row</source>
        <translation>Mover os itens selecionados uma linha para baixo</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferências</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Report an Issue</source>
        <translation>Reportar um problema</translation>
    </message>
    <message>
        <source>Report an issue</source>
        <translation>Reportar um problema</translation>
    </message>
    <message>
        <source>Show Log File</source>
        <translation>Mostrar ficheiro de registo</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Ficheiro</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Ficheiro</translation>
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
        <translation>&amp;Transferências</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Transferências</translation>
    </message>
    <message>
        <source>&amp;Queue</source>
        <translation>F&amp;ila</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>Fila</translation>
    </message>
    <message>
        <source>V&amp;ideo Finder</source>
        <translation>&amp;Localizador de vídeos</translation>
    </message>
    <message>
        <source>Video Finder</source>
        <translation>Localizador de vídeos</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ajuda</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Ordenar por</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Tool bar</source>
        <translation>Barra de ferramentas</translation>
    </message>
    <message>
        <source>Show main Window</source>
        <translation>Mostrar janela principal</translation>
    </message>
    <message>
        <source>Send selected downloads to</source>
        <translation>Enviar transferências selecionadas para</translation>
    </message>
    <message>
        <source>Add to</source>
        <translation>Adicionar a</translation>
    </message>
    <message>
        <source>Minimize to system tray</source>
        <translation>Minimizar para a área de notificação</translation>
    </message>
</context>
<context>
    <name>progress_src_ui_tr</name>
    <message>
        <source>Shutdown is not possible</source>
        <translation>Não é possível encerrar</translation>
    </message>
    <message>
        <source>sudo was not found</source>
        <translation>o sudo não foi encontrado</translation>
    </message>
</context>
<context>
    <name>progress_ui_tr</name>
    <message>
        <source>Zelvaronix Download Manager</source>
        <translation>Gestor de Transferências Zelvaronix</translation>
    </message>
    <message>
        <source>Download Information</source>
        <translation>Informações da transferência</translation>
    </message>
    <message>
        <source>Link: </source>
        <translation>Ligação: </translation>
    </message>
    <message>
        <source>Status: </source>
        <translation>Estado: </translation>
    </message>
    <message>
        <source>Downloaded:</source>
        <translation>Transferido:</translation>
    </message>
    <message>
        <source>Transfer rate: </source>
        <translation>Taxa de transferência: </translation>
    </message>
    <message>
        <source>Estimated time left:</source>
        <translation>Tempo restante estimado:</translation>
    </message>
    <message>
        <source>Number of connections: </source>
        <translation>Número de ligações: </translation>
    </message>
    <message>
        <source>After download</source>
        <translation>Após a transferência</translation>
    </message>
    <message>
        <source>Shut Down</source>
        <translation>Encerrar</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Download Options</source>
        <translation>Opções de transferência</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Retomar</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
</context>
<context>
    <name>setting_src_ui_tr</name>
    <message>
        <source>FFMPEG must be installed to play the notification sound.</source>
        <translation>É necessário instalar o FFMPEG para reproduzir o som de notificação.</translation>
    </message>
    <message>
        <source>Select a directory</source>
        <translation>Selecione uma pasta</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;center&gt;This shortcut has been used before!                    Use another one!&lt;/center&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;center&gt;Este atalho já está a ser utilizado! Utilize outro!&lt;/center&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Restart Zelvaronix!</source>
        <translation>Reinicie o Zelvaronix!</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;center&gt;Restart Zelvaronix Please!&lt;/center&gt;&lt;/b&gt;&lt;br&gt;&lt;center&gt;Some changes take effect after restarting Zelvaronix&lt;/center&gt;</source>
        <translation>&lt;b&gt;&lt;center&gt;Reinicie o Zelvaronix, por favor!&lt;/center&gt;&lt;/b&gt;&lt;br&gt;&lt;center&gt;Algumas alterações só têm efeito após reiniciar o Zelvaronix&lt;/center&gt;</translation>
    </message>
</context>
<context>
    <name>setting_ui_tr</name>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Minimize to System Tray</source>
        <translation>Minimizar para a área de notificação</translation>
    </message>
    <message>
        <source>Remove Download Items</source>
        <translation>Remover itens de transferência</translation>
    </message>
    <message>
        <source>Delete Download Items</source>
        <translation>Eliminar itens de transferência</translation>
    </message>
    <message>
        <source>Move Selected Items Up</source>
        <translation>Mover itens selecionados para cima</translation>
    </message>
    <message>
        <source>Move Selected Items Down</source>
        <translation>Mover itens selecionados para baixo</translation>
    </message>
    <message>
        <source>Add New Download Link</source>
        <translation>Adicionar nova ligação de transferência</translation>
    </message>
    <message>
        <source>Add New Video Link</source>
        <translation>Adicionar nova ligação de vídeo</translation>
    </message>
    <message>
        <source>Import Links from Text File</source>
        <translation>Importar ligações de ficheiro de texto</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferências</translation>
    </message>
    <message>
        <source>Press new keys</source>
        <translation>Prima as novas teclas</translation>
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
        <translation>OK</translation>
    </message>
    <message>
        <source>Volume : </source>
        <translation>Volume: </translation>
    </message>
    <message>
        <source>Download Options</source>
        <translation>Opções de transferência</translation>
    </message>
    <message>
        <source>Number of tries: </source>
        <translation>Número de tentativas: </translation>
    </message>
    <message>
        <source>Set number of retries if download failed.</source>
        <translation>Defina o número de novas tentativas se a transferência falhar.</translation>
    </message>
    <message>
        <source>Wait period between retries (seconds): </source>
        <translation>Espera entre tentativas (segundos): </translation>
    </message>
    <message>
        <source>Set the seconds to wait between retries.</source>
        <translation>Defina os segundos de espera entre tentativas.</translation>
    </message>
    <message>
        <source>Timeout (seconds): </source>
        <translation>Tempo limite (segundos): </translation>
    </message>
    <message>
        <source>Set timeout in seconds. </source>
        <translation>Defina o tempo limite em segundos. </translation>
    </message>
    <message>
        <source>Number of connections: </source>
        <translation>Número de ligações: </translation>
    </message>
    <message>
        <source>Using multiple connections can help speed up your download.</source>
        <translation>Utilizar várias ligações pode acelerar a transferência.</translation>
    </message>
    <message>
        <source>Chunk size(KiB): </source>
        <translation>Tamanho do bloco (KiB): </translation>
    </message>
    <message>
        <source>The size of the pieces in which the HTTP client reads a download. Best left as it is, unless you know what it changes.</source>
        <translation>O tamanho dos blocos em que o cliente HTTP lê uma transferência. É melhor não alterar, a menos que saiba o que muda.</translation>
    </message>
    <message>
        <source>Wait period between each download in queue:</source>
        <translation>Espera entre cada transferência da fila:</translation>
    </message>
    <message>
        <source>Format HH:MM</source>
        <translation>Formato HH:MM</translation>
    </message>
    <message>
        <source>Don&apos;t use certificate to verify the peers</source>
        <translation>Não utilizar certificado para verificar os pares</translation>
    </message>
    <message>
        <source>This option avoids SSL/TLS handshake failure. But use it at your own risk!</source>
        <translation>Esta opção evita falhas no handshake SSL/TLS. Mas utilize-a por sua conta e risco!</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Download folder: </source>
        <translation>Pasta de transferências: </translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Alterar</translation>
    </message>
    <message>
        <source>Create subfolders for Music,Videos, ... in default download folder</source>
        <translation>Criar subpastas para Música, Vídeos, ... na pasta de transferências predefinida</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notificações</translation>
    </message>
    <message>
        <source>Enable Notification Sounds</source>
        <translation>Ativar sons de notificação</translation>
    </message>
    <message>
        <source>Notification type: </source>
        <translation>Tipo de notificação: </translation>
    </message>
    <message>
        <source>Native notification</source>
        <translation>Notificação nativa</translation>
    </message>
    <message>
        <source>QT notification</source>
        <translation>Notificação do Qt</translation>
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
        <translation>Esquema de cores: </translation>
    </message>
    <message>
        <source>Icons: </source>
        <translation>Ícones: </translation>
    </message>
    <message>
        <source>Toolbar icons size: </source>
        <translation>Tamanho dos ícones da barra: </translation>
    </message>
    <message>
        <source>Font: </source>
        <translation>Tipo de letra: </translation>
    </message>
    <message>
        <source>Size: </source>
        <translation>Tamanho: </translation>
    </message>
    <message>
        <source>If browser is opened, start Zelvaronix in system tray</source>
        <translation>Se o navegador for aberto, iniciar o Zelvaronix na área de notificação</translation>
    </message>
    <message>
        <source>Hide main window if close button clicked.</source>
        <translation>Ocultar a janela principal ao clicar no botão de fechar.</translation>
    </message>
    <message>
        <source>This feature may not work in your operating system.</source>
        <translation>Esta funcionalidade pode não funcionar no seu sistema operativo.</translation>
    </message>
    <message>
        <source>Enable system tray icon</source>
        <translation>Ativar ícone na área de notificação</translation>
    </message>
    <message>
        <source>Show download complete dialog when download is finished</source>
        <translation>Mostrar diálogo de conclusão quando a transferência terminar</translation>
    </message>
    <message>
        <source>Show menubar</source>
        <translation>Mostrar barra de menus</translation>
    </message>
    <message>
        <source>Show side panel</source>
        <translation>Mostrar painel lateral</translation>
    </message>
    <message>
        <source>Show download progress window</source>
        <translation>Mostrar janela de progresso da transferência</translation>
    </message>
    <message>
        <source>Run Zelvaronix at startup</source>
        <translation>Executar o Zelvaronix ao iniciar a sessão</translation>
    </message>
    <message>
        <source>Keep system awake!</source>
        <translation>Manter o sistema ativo!</translation>
    </message>
    <message>
        <source>This option keeps the system from going to sleep while Zelvaronix downloads. It is needed when your power manager suspends the system.</source>
        <translation>Esta opção impede que o sistema entre em suspensão enquanto o Zelvaronix transfere. É necessária quando a gestão de energia suspende o sistema.</translation>
    </message>
    <message>
        <source>Check system clipboard for copied links</source>
        <translation>Verificar a área de transferência por ligações copiadas</translation>
    </message>
    <message>
        <source>Zelvaronix checks the clipboard for copied links and offers to download them.</source>
        <translation>O Zelvaronix verifica a área de transferência por ligações copiadas e propõe transferi-las.</translation>
    </message>
    <message>
        <source>Download requests from the browser will be executed immediately.</source>
        <translation>Os pedidos de transferência do navegador serão executados de imediato.</translation>
    </message>
    <message>
        <source>A download request from the browser extension starts at once, without the Add Link window.</source>
        <translation>Um pedido de transferência da extensão do navegador começa logo, sem a janela Adicionar ligação.</translation>
    </message>
    <message>
        <source>Columns Customization</source>
        <translation>Personalização das colunas</translation>
    </message>
    <message>
        <source>Show these columns:</source>
        <translation>Mostrar estas colunas:</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nome do ficheiro</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Transferido</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Percentagem</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Ligações</translation>
    </message>
    <message>
        <source>Transfer Rate</source>
        <translation>Taxa de transferência</translation>
    </message>
    <message>
        <source>Estimated Time Left</source>
        <translation>Tempo restante</translation>
    </message>
    <message>
        <source>First Try Date</source>
        <translation>Data da 1.ª tentativa</translation>
    </message>
    <message>
        <source>Last Try Date</source>
        <translation>Data da última tentativa</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Video Finder Options</source>
        <translation>Opções do localizador de vídeos</translation>
    </message>
    <message>
        <source>Maximum number of links to capture:&lt;br/&gt;&lt;small&gt;(If browser sends multiple video links at a time)&lt;/small&gt;</source>
        <translation>Número máximo de ligações a capturar:&lt;br/&gt;&lt;small&gt;(Se o navegador enviar várias ligações de vídeo de uma vez)&lt;/small&gt;</translation>
    </message>
    <message>
        <source>Maximum number of links to capture:</source>
        <translation>Número máximo de ligações a capturar:</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Atalhos</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Ação</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Atalho</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Predefinições</translation>
    </message>
    <message>
        <source>Look for checksum files</source>
        <translation>Procurar ficheiros de soma de verificação</translation>
    </message>
    <message>
        <source>Before a download is called complete, its file is checked against a checksum file that the server keeps beside it (such as file.iso.sha256 or SHA256SUMS), when there is one.</source>
        <translation>Antes de uma transferência ser dada como concluída, o seu ficheiro é verificado com um ficheiro de soma de verificação que o servidor guarda ao lado (como file.iso.sha256 ou SHA256SUMS), se existir.</translation>
    </message>
</context>
<context>
    <name>text_ui_tr</name>
    <message>
        <source>The text file is larger than %1 MiB; no links were taken from it.</source>
        <translation>O ficheiro de texto tem mais de %1 MiB; não foi lida nenhuma ligação.</translation>
    </message>
    <message>
        <source>The text file holds more than %1 links; no links were taken from it.</source>
        <translation>O ficheiro de texto contém mais de %1 ligações; não foi lida nenhuma ligação.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Zelvaronix Download Manager</source>
        <translation>Gestor de Transferências Zelvaronix</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Ligações</translation>
    </message>
    <message>
        <source>Select all rows</source>
        <translation>Selecionar todas as linhas</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Desmarcar tudo</translation>
    </message>
    <message>
        <source>Add to queue: </source>
        <translation>Adicionar à fila: </translation>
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
        <translation>Utilizador do proxy: </translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Porta:</translation>
    </message>
    <message>
        <source>Proxy password: </source>
        <translation>Palavra-passe do proxy: </translation>
    </message>
    <message>
        <source>Download username and password</source>
        <translation>Utilizador e palavra-passe da transferência</translation>
    </message>
    <message>
        <source>Download username: </source>
        <translation>Utilizador da transferência: </translation>
    </message>
    <message>
        <source>Download password: </source>
        <translation>Palavra-passe da transferência: </translation>
    </message>
    <message>
        <source>Download folder: </source>
        <translation>Pasta de transferências: </translation>
    </message>
    <message>
        <source>Change Download Folder</source>
        <translation>Alterar pasta de transferências</translation>
    </message>
    <message>
        <source>Number of connections:</source>
        <translation>Número de ligações:</translation>
    </message>
    <message>
        <source>Download Options</source>
        <translation>Opções de transferência</translation>
    </message>
</context>
<context>
    <name>video_finder_progress_ui_tr</name>
    <message>
        <source>&lt;b&gt;Video file status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;Estado do ficheiro de vídeo: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>Video file status: </source>
        <translation>Estado do ficheiro de vídeo: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Audio file status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;Estado do ficheiro de áudio: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>Audio file status: </source>
        <translation>Estado do ficheiro de áudio: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Mixing status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;Estado da mistura: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>Mixing status: </source>
        <translation>Estado da mistura: </translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>&lt;b&gt;Muxing status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;Estado da multiplexagem: &lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>ytaddlink_src_ui_tr</name>
    <message>
        <source>No video</source>
        <translation>Sem vídeo</translation>
    </message>
    <message>
        <source>No audio</source>
        <translation>Sem áudio</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>Melhor qualidade</translation>
    </message>
    <message>
        <source>Video Finder</source>
        <translation>Localizador de vídeos</translation>
    </message>
    <message>
        <source>Fetch Media List</source>
        <translation>Obter lista de multimédia</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Select a format</source>
        <translation>Selecione um formato</translation>
    </message>
    <message>
        <source>Advanced options</source>
        <translation>Opções avançadas</translation>
    </message>
    <message>
        <source>Video format:</source>
        <translation>Formato de vídeo:</translation>
    </message>
    <message>
        <source>Audio format:</source>
        <translation>Formato de áudio:</translation>
    </message>
    <message>
        <source>Fetching Media Info...</source>
        <translation>A obter informações multimédia...</translation>
    </message>
    <message>
        <source>Duration </source>
        <translation>Duração </translation>
    </message>
</context>
</TS>
