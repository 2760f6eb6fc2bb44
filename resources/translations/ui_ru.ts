<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en_US">
<context>
    <name>about_ui_tr</name>
    <message>
        <source>About Zelvaronix</source>
        <translation>О программе Zelvaronix</translation>
    </message>
    <message>
        <source>Zelvaronix Download Manager</source>
        <translation>Менеджер загрузок Zelvaronix</translation>
    </message>
    <message>
        <source>Version </source>
        <comment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</comment>
        <translation>Версия </translation>
    </message>
    <message>
        <source>Home page</source>
        <comment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</comment>
        <translation>Домашняя страница</translation>
    </message>
    <message>
        <source>Telegram channel</source>
        <comment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</comment>
        <translation>Канал в Telegram</translation>
    </message>
    <message>
        <source>Mastodon</source>
        <comment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</comment>
        <translation>Mastodon</translation>
    </message>
    <message>
        <source>Developers</source>
        <translation>Разработчики</translation>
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
        <translation>Особая благодарность:</translation>
    </message>
    <message>
        <source>our contributors</source>
        <comment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</comment>
        <translation>нашим участникам</translation>
    </message>
    <message>
        <source>Acknowledgments</source>
        <translation>Благодарности</translation>
    </message>
    <message>
        <source>Acknowledgments:</source>
        <translation>Благодарности:</translation>
    </message>
    <message>
        <source>yt-dlp project</source>
        <comment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</comment>
        <translation>Проект yt-dlp</translation>
    </message>
    <message>
        <source>FFmpeg project</source>
        <comment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</comment>
        <translation>Проект FFmpeg</translation>
    </message>
    <message>
        <source>curl project</source>
        <comment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</comment>
        <translation>Проект curl</translation>
    </message>
    <message>
        <source>Qt project</source>
        <comment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</comment>
        <translation>Проект Qt</translation>
    </message>
    <message>
        <source>Translators</source>
        <translation>Переводчики</translation>
    </message>
    <message>
        <source>License</source>
        <translation>Лицензия</translation>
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
        <translation>Ссылка на видео: </translation>
    </message>
    <message>
        <source>Audio Link: </source>
        <translation>Ссылка на аудио: </translation>
    </message>
    <message>
        <source>Add Download Link</source>
        <translation>Добавить ссылку для загрузки</translation>
    </message>
    <message>
        <source>Download link: </source>
        <translation>Ссылка для загрузки: </translation>
    </message>
    <message>
        <source>Change file name: </source>
        <translation>Изменить имя файла: </translation>
    </message>
    <message>
        <source>Add to category: </source>
        <translation>Добавить в категорию: </translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Ссылка</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Прокси</translation>
    </message>
    <message>
        <source>Detect System Proxy Settings</source>
        <translation>Определить системные настройки прокси</translation>
    </message>
    <message>
        <source>IP: </source>
        <translation>IP: </translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Порт:</translation>
    </message>
    <message>
        <source>Proxy username: </source>
        <translation>Имя пользователя прокси: </translation>
    </message>
    <message>
        <source>Proxy password: </source>
        <translation>Пароль прокси: </translation>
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
        <translation>Имя пользователя и пароль для загрузки</translation>
    </message>
    <message>
        <source>Download username: </source>
        <translation>Пользователь для загрузки: </translation>
    </message>
    <message>
        <source>Download password: </source>
        <translation>Пароль для загрузки: </translation>
    </message>
    <message>
        <source>Download Folder: </source>
        <translation>Папка загрузки: </translation>
    </message>
    <message>
        <source>Change Download Folder</source>
        <translation>Изменить папку загрузки</translation>
    </message>
    <message>
        <source>Remember this path</source>
        <translation>Запомнить этот путь</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>Время начала</translation>
    </message>
    <message>
        <source>End time</source>
        <translation>Время окончания</translation>
    </message>
    <message>
        <source>Number of connections:</source>
        <translation>Число соединений:</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>Дополнительно</translation>
    </message>
    <message>
        <source>Referrer: </source>
        <translation>Реферер: </translation>
    </message>
    <message>
        <source>Header: </source>
        <translation>Заголовок: </translation>
    </message>
    <message>
        <source>User agent: </source>
        <translation>User-Agent: </translation>
    </message>
    <message>
        <source>Load cookies: </source>
        <translation>Загрузить cookie: </translation>
    </message>
    <message>
        <source>Advanced Options</source>
        <translation>Расширенные параметры</translation>
    </message>
    <message>
        <source>Download Later</source>
        <translation>Загрузить позже</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>user</source>
        <translation>пользователь</translation>
    </message>
    <message>
        <source>server header</source>
        <translation>заголовок сервера</translation>
    </message>
    <message>
        <source>server checksum file</source>
        <translation>файл контрольных сумм на сервере</translation>
    </message>
    <message>
        <source>Checksum: not verified: no checksum known</source>
        <translation>Контрольная сумма: не проверена: сумма неизвестна</translation>
    </message>
    <message>
        <source>Checksum: %1 verified (%2)</source>
        <translation>Контрольная сумма: %1 — проверена (%2)</translation>
    </message>
    <message>
        <source>Checksum: %1 mismatch (%2)</source>
        <translation>Контрольная сумма: %1 — не совпадает (%2)</translation>
    </message>
    <message>
        <source>Checksum: %1 not verified yet (%2)</source>
        <translation>Контрольная сумма: %1 — ещё не проверена (%2)</translation>
    </message>
    <message>
        <source>Checksum</source>
        <translation>Контрольная сумма</translation>
    </message>
    <message>
        <source>This is not a checksum. Write it as sha-256:HEX (or sha-512, sha-1, md5), or give the hex digits alone.</source>
        <translation>Это не контрольная сумма. Запишите её как sha-256:HEX (или sha-512, sha-1, md5) либо укажите только шестнадцатеричные цифры.</translation>
    </message>
    <message>
        <source>Checksum: </source>
        <translation>Контрольная сумма: </translation>
    </message>
    <message>
        <source>sha-256:HEX, or the hex digits alone</source>
        <translation>sha-256:HEX или только шестнадцатеричные цифры</translation>
    </message>
</context>
<context>
    <name>after_download_src_ui_tr</name>
    <message>
        <source>&lt;b&gt;File name&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Имя файла&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Size&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Размер&lt;/b&gt;: </translation>
    </message>
</context>
<context>
    <name>after_download_ui_tr</name>
    <message>
        <source>Zelvaronix Download Manager</source>
        <translation>Менеджер загрузок Zelvaronix</translation>
    </message>
    <message>
        <source>&lt;b&gt;Download Completed!&lt;/b&gt;</source>
        <translation>&lt;b&gt;Загрузка завершена!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Download Completed!</source>
        <translation>Загрузка завершена!</translation>
    </message>
    <message>
        <source>&lt;b&gt;File name&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Имя файла&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Имя файла</translation>
    </message>
    <message>
        <source>&lt;b&gt;Size&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Размер&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>&lt;b&gt;Link&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Ссылка&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Ссылка</translation>
    </message>
    <message>
        <source>&lt;b&gt;Save as&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Сохранено как&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Сохранено как</translation>
    </message>
    <message>
        <source>  Open File  </source>
        <translation>  Открыть файл  </translation>
    </message>
    <message>
        <source>Open Download Folder</source>
        <translation>Открыть папку загрузки</translation>
    </message>
    <message>
        <source>   OK   </source>
        <translation>   OK   </translation>
    </message>
    <message>
        <source>Don&apos;t show this message again.</source>
        <translation>Больше не показывать это сообщение.</translation>
    </message>
    <message>
        <source>Checksum</source>
        <translation>Контрольная сумма</translation>
    </message>
</context>
<context>
    <name>log_window_ui_tr</name>
    <message>
        <source>Zelvaronix Log</source>
        <translation>Журнал Zelvaronix</translation>
    </message>
    <message>
        <source>Initialization and information</source>
        <translation>Инициализация и сведения</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Загрузки</translation>
    </message>
    <message>
        <source>Errors and warnings</source>
        <translation>Ошибки и предупреждения</translation>
    </message>
    <message>
        <source>Clear Log Messages</source>
        <translation>Очистить журнал</translation>
    </message>
    <message>
        <source>Refresh Log Messages</source>
        <translation>Обновить журнал</translation>
    </message>
    <message>
        <source>Report Issue</source>
        <translation>Сообщить о проблеме</translation>
    </message>
    <message>
        <source>Copy Selected to Clipboard</source>
        <translation>Копировать выделенное в буфер обмена</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>mainwindow_src_ui_tr</name>
    <message>
        <source>Speed : Maximum</source>
        <translation>Скорость : максимальная</translation>
    </message>
    <message>
        <source>Please stop the following category: </source>
        <translation>Пожалуйста, остановите категорию: </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;center&gt;This link has been added before!                    Are you sure you want to add it again?&lt;/center&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;center&gt;Эта ссылка уже была добавлена! Вы действительно хотите добавить её снова?&lt;/center&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Operation was not successful.</source>
        <translation>Операция не выполнена.</translation>
    </message>
    <message>
        <source>Download Starts</source>
        <translation>Загрузка начинается</translation>
    </message>
    <message>
        <source>Download Scheduled</source>
        <translation>Загрузка запланирована</translation>
    </message>
    <message>
        <source>Please resume the following category: </source>
        <translation>Пожалуйста, возобновите категорию: </translation>
    </message>
    <message>
        <source>Download is in progress by video finder!</source>
        <translation>Идёт загрузка через поиск видео!</translation>
    </message>
    <message>
        <source>be patient!</source>
        <translation>пожалуйста, подождите!</translation>
    </message>
    <message>
        <source>Please retry in a minute!</source>
        <translation>Повторите попытку через минуту!</translation>
    </message>
    <message>
        <source>Select the text file that contains links</source>
        <translation>Выберите текстовый файл со ссылками</translation>
    </message>
    <message>
        <source>The media-extraction library (yt-dlp) is not installed!</source>
        <translation>Библиотека извлечения медиа (yt-dlp) не установлена!</translation>
    </message>
    <message>
        <source>ffmpeg is not installed!</source>
        <translation>ffmpeg не установлен!</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Ошибка!</translation>
    </message>
    <message>
        <source>Not enough free space in:</source>
        <translation>Недостаточно свободного места в:</translation>
    </message>
    <message>
        <source>an error occurred</source>
        <translation>произошла ошибка</translation>
    </message>
    <message>
        <source>muxing error</source>
        <translation>ошибка объединения</translation>
    </message>
    <message>
        <source>Zelvaronix Download Manager</source>
        <translation>Менеджер загрузок Zelvaronix</translation>
    </message>
    <message>
        <source>Download Stopped</source>
        <translation>Загрузка остановлена</translation>
    </message>
    <message>
        <source>Error - </source>
        <translation>Ошибка - </translation>
    </message>
    <message>
        <source>Download Complete</source>
        <translation>Загрузка завершена</translation>
    </message>
    <message>
        <source>Zelvaronix is shutting down</source>
        <translation>Zelvaronix выключает систему</translation>
    </message>
    <message>
        <source>your system in 20 seconds</source>
        <translation>через 20 секунд</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>Ошибка: </translation>
    </message>
    <message>
        <source>Insufficient disk space!</source>
        <translation>Недостаточно места на диске!</translation>
    </message>
    <message>
        <source>There is not enough disk space available at the download folder! Please choose another one or clear some space.</source>
        <translation>В папке загрузки недостаточно места на диске! Выберите другую папку или освободите место.</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>Очередь</translation>
    </message>
    <message>
        <source>Enter queue name:</source>
        <translation>Введите имя очереди:</translation>
    </message>
    <message>
        <source>queue</source>
        <translation>очередь</translation>
    </message>
    <message>
        <source>already exists!</source>
        <translation>уже существует!</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;center&gt;This operation will remove                     all download items in this queue&lt;br&gt;from &quot;All Downloads&quot; list!&lt;/center&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;center&gt;Эта операция уберёт все загрузки этой очереди&lt;br&gt;из списка «All Downloads»!&lt;/center&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sorry! You can&apos;t remove default queue!&lt;/b&gt;</source>
        <translation>&lt;b&gt;Извините! Очередь по умолчанию удалить нельзя!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Hide options</source>
        <translation>Скрыть параметры</translation>
    </message>
    <message>
        <source>Show options</source>
        <translation>Показать параметры</translation>
    </message>
    <message>
        <source>Some items didn&apos;t transferred successfully!</source>
        <translation>Некоторые элементы не удалось перенести!</translation>
    </message>
    <message>
        <source>Please stop download progress first.</source>
        <translation>Сначала остановите загрузку.</translation>
    </message>
    <message>
        <source>&lt;center&gt;Do you want to continue?&lt;/center&gt;</source>
        <translation>&lt;center&gt;Вы хотите продолжить?&lt;/center&gt;</translation>
    </message>
    <message>
        <source>don&apos;t show this message again</source>
        <translation>больше не показывать это сообщение</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;center&gt;This operation will delete                     downloaded files from your hard disk&lt;br&gt;PERMANENTLY!&lt;/center&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;center&gt;Эта операция удалит загруженные файлы с жёсткого диска&lt;br&gt;БЕЗВОЗВРАТНО!&lt;/center&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Operation was not successful!</source>
        <translation>Операция не выполнена!</translation>
    </message>
    <message>
        <source>Please stop the following category first: </source>
        <translation>Сначала остановите категорию: </translation>
    </message>
    <message>
        <source>Operation was not successful! Please stop the following category first: </source>
        <translation>Операция не выполнена! Сначала остановите категорию: </translation>
    </message>
    <message>
        <source>Stop the following download first: </source>
        <translation>Сначала остановите загрузку: </translation>
    </message>
    <message>
        <source>Please stop the following download first: </source>
        <translation>Пожалуйста, сначала остановите загрузку: </translation>
    </message>
    <message>
        <source>Not Found</source>
        <translation>Не найдено</translation>
    </message>
    <message>
        <source>Select a directory</source>
        <translation>Выберите папку</translation>
    </message>
    <message>
        <source>Operation was not successful! Following download must be completed first: </source>
        <translation>Операция не выполнена! Сначала должна завершиться загрузка: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Video file status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;Состояние видеофайла: &lt;/b&gt;</translation>
    </message>
    <message>
        <source> downloaded</source>
        <translation> загружено</translation>
    </message>
    <message>
        <source>&lt;b&gt;Audio file status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;Состояние аудиофайла: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;Состояние: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Muxing status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;Состояние объединения: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>Stop all downloads first!</source>
        <translation>Сначала остановите все загрузки!</translation>
    </message>
    <message>
        <source>&lt;b&gt;Link&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Ссылка&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Загружено&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Transfer rate&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Скорость передачи&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Estimated time left&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Осталось времени&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Fragments&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Фрагменты&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Connections&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Соединения&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Status&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Состояние&lt;/b&gt;: </translation>
    </message>
    <message>
        <source>Queue Stopped!</source>
        <translation>Очередь остановлена!</translation>
    </message>
    <message>
        <source>Queue completed!</source>
        <translation>Очередь завершена!</translation>
    </message>
    <message>
        <source>Moving is</source>
        <translation>Перемещение</translation>
    </message>
    <message>
        <source>finished!</source>
        <translation>завершено!</translation>
    </message>
</context>
<context>
    <name>mainwindow_ui_tr</name>
    <message>
        <source>Zelvaronix Download Manager</source>
        <translation>Менеджер загрузок Zelvaronix</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Категория</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Имя файла</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Загружено</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Процент</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Соединения</translation>
    </message>
    <message>
        <source>Transfer Rate</source>
        <translation>Скорость передачи</translation>
    </message>
    <message>
        <source>Estimated Time Left</source>
        <translation>Осталось времени</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Ссылка</translation>
    </message>
    <message>
        <source>First Try Date</source>
        <translation>Первая попытка</translation>
    </message>
    <message>
        <source>Last Try Date</source>
        <translation>Последняя попытка</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Строки</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Столбцы</translation>
    </message>
    <message>
        <source>Hide Options</source>
        <translation>Скрыть параметры</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Время начала</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Время окончания</translation>
    </message>
    <message>
        <source>Download bottom of
 the list first</source>
        <translation>Начинать загрузку
 с конца списка</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Скорость</translation>
    </message>
    <message>
        <source>After download</source>
        <translation>После загрузки</translation>
    </message>
    <message>
        <source>Shut Down</source>
        <translation>Выключить</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Keep System Awake!</source>
        <translation>Не давать системе засыпать!</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;This option will prevent the system from going to sleep.            It is necessary if your power manager is suspending the system automatically. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Этот параметр не даёт системе перейти в спящий режим. Он нужен, если менеджер питания автоматически переводит систему в ждущий режим. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Download list</source>
        <translation>Список загрузок</translation>
    </message>
    <message>
        <source>Send to</source>
        <translation>Отправить в</translation>
    </message>
    <message>
        <source>Start Mixing</source>
        <translation>Начать объединение</translation>
    </message>
    <message>
        <source>&lt;b&gt;Video File Status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;Состояние видеофайла: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Audio File Status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;Состояние аудиофайла: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;Состояние: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Mixing status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;Состояние объединения: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>Find Video Links...</source>
        <translation>Найти ссылки на видео...</translation>
    </message>
    <message>
        <source>Download video or audio from Youtube, Vimeo, etc.</source>
        <translation>Загрузить видео или аудио с Youtube, Vimeo и др.</translation>
    </message>
    <message>
        <source>Stop All Active Downloads</source>
        <translation>Остановить все активные загрузки</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Размер файла</translation>
    </message>
    <message>
        <source>Download Status</source>
        <translation>Состояние загрузки</translation>
    </message>
    <message>
        <source>Show System Tray Icon</source>
        <translation>Показывать значок в системном лотке</translation>
    </message>
    <message>
        <source>Show/Hide system tray icon</source>
        <translation>Показать/скрыть значок в системном лотке</translation>
    </message>
    <message>
        <source>Show Menubar</source>
        <translation>Показывать строку меню</translation>
    </message>
    <message>
        <source>Show Side Panel</source>
        <translation>Показывать боковую панель</translation>
    </message>
    <message>
        <source>Minimize to System Tray</source>
        <translation>Свернуть в системный лоток</translation>
    </message>
    <message>
        <source>Add New Download Link...</source>
        <translation>Добавить ссылку для загрузки...</translation>
    </message>
    <message>
        <source>Add New Download Link</source>
        <translation>Добавить ссылку для загрузки</translation>
    </message>
    <message>
        <source>Import Links from Text File...</source>
        <translation>Импорт ссылок из текстового файла...</translation>
    </message>
    <message>
        <source>Create a text file and put links in it, line by line!</source>
        <translation>Создайте текстовый файл и запишите в него ссылки, по одной в строке!</translation>
    </message>
    <message>
        <source>Import Links from Clipboard...</source>
        <translation>Импорт ссылок из буфера обмена...</translation>
    </message>
    <message>
        <source>Import Links From Clipboard</source>
        <translation>Импорт ссылок из буфера обмена</translation>
    </message>
    <message>
        <source>Resume Download</source>
        <translation>Возобновить загрузку</translation>
    </message>
    <message>
        <source>Pause Download</source>
        <translation>Приостановить загрузку</translation>
    </message>
    <message>
        <source>Stop Download</source>
        <translation>Остановить загрузку</translation>
    </message>
    <message>
        <source>Stop/Cancel Download</source>
        <translation>Остановить/отменить загрузку</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Свойства</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Ход загрузки</translation>
    </message>
    <message>
        <source>Open File...</source>
        <translation>Открыть файл...</translation>
    </message>
    <message>
        <source>Open Download Folder</source>
        <translation>Открыть папку загрузки</translation>
    </message>
    <message>
        <source>Open Default Download Folder</source>
        <translation>Открыть папку загрузки по умолчанию</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Clear Download List</source>
        <translation>Очистить список загрузок</translation>
    </message>
    <message>
        <source>Clear all items in download list</source>
        <translation>Убрать все элементы из списка загрузок</translation>
    </message>
    <message>
        <source>Remove Selected Downloads from List</source>
        <translation>Убрать выбранные загрузки из списка</translation>
    </message>
    <message>
        <source>Delete Selected Download Files</source>
        <translation>Удалить выбранные загруженные файлы</translation>
    </message>
    <message>
        <source>Move Selected Download Files to Another Folder...</source>
        <translation>Переместить выбранные файлы в другую папку...</translation>
    </message>
    <message>
        <source>Move Selected Download Files to Another Folder</source>
        <translation>Переместить выбранные файлы в другую папку</translation>
    </message>
    <message>
        <source>Create New Queue...</source>
        <translation>Создать очередь...</translation>
    </message>
    <message>
        <source>Create new download queue</source>
        <translation>Создать новую очередь загрузок</translation>
    </message>
    <message>
        <source>Remove Queue</source>
        <translation>Удалить очередь</translation>
    </message>
    <message>
        <source>Remove this queue</source>
        <translation>Удалить эту очередь</translation>
    </message>
    <message>
        <source>Start this queue</source>
        <translation>Запустить эту очередь</translation>
    </message>
    <message>
        <source>Start Queue</source>
        <translation>Запустить очередь</translation>
    </message>
    <message>
        <source>Stop this queue</source>
        <translation>Остановить эту очередь</translation>
    </message>
    <message>
        <source>Stop Queue</source>
        <translation>Остановить очередь</translation>
    </message>
    <message>
        <source>Move Selected Items Up</source>
        <translation>Переместить выбранное вверх</translation>
    </message>
    <message>
        <source>Move currently selected items up by one row</source>
        <translation>Переместить выбранные элементы на одну строку вверх</translation>
    </message>
    <message>
        <source>Move Selected Items Down</source>
        <translation>Переместить выбранное вниз</translation>
    </message>
    <message>
        <source>Move currently selected items down by one row</source>
        <translation>Переместить выбранные элементы на одну строку вниз</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Report an Issue</source>
        <translation>Сообщить о проблеме</translation>
    </message>
    <message>
        <source>Report an issue</source>
        <translation>Сообщить о проблеме</translation>
    </message>
    <message>
        <source>Show Log File</source>
        <translation>Показать журнал</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Правка</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>&amp;Download</source>
        <translation>&amp;Загрузка</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Загрузка</translation>
    </message>
    <message>
        <source>&amp;Queue</source>
        <translation>&amp;Очередь</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>Очередь</translation>
    </message>
    <message>
        <source>V&amp;ideo Finder</source>
        <translation>Поиск в&amp;идео</translation>
    </message>
    <message>
        <source>Video Finder</source>
        <translation>Поиск видео</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Сортировать по</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Меню</translation>
    </message>
    <message>
        <source>Tool bar</source>
        <translation>Панель инструментов</translation>
    </message>
    <message>
        <source>Show main Window</source>
        <translation>Показать главное окно</translation>
    </message>
    <message>
        <source>Send selected downloads to</source>
        <translation>Отправить выбранные загрузки в</translation>
    </message>
    <message>
        <source>Add to</source>
        <translation>Добавить в</translation>
    </message>
    <message>
        <source>Minimize to system tray</source>
        <translation>Свернуть в системный лоток</translation>
    </message>
</context>
<context>
    <name>progress_src_ui_tr</name>
    <message>
        <source>Shutdown is not possible</source>
        <translation>Выключение невозможно</translation>
    </message>
    <message>
        <source>sudo was not found</source>
        <translation>sudo не найден</translation>
    </message>
</context>
<context>
    <name>progress_ui_tr</name>
    <message>
        <source>Zelvaronix Download Manager</source>
        <translation>Менеджер загрузок Zelvaronix</translation>
    </message>
    <message>
        <source>Download Information</source>
        <translation>Сведения о загрузке</translation>
    </message>
    <message>
        <source>Link: </source>
        <translation>Ссылка: </translation>
    </message>
    <message>
        <source>Status: </source>
        <translation>Состояние: </translation>
    </message>
    <message>
        <source>Downloaded:</source>
        <translation>Загружено:</translation>
    </message>
    <message>
        <source>Transfer rate: </source>
        <translation>Скорость передачи: </translation>
    </message>
    <message>
        <source>Estimated time left:</source>
        <translation>Осталось времени:</translation>
    </message>
    <message>
        <source>Number of connections: </source>
        <translation>Число соединений: </translation>
    </message>
    <message>
        <source>After download</source>
        <translation>После загрузки</translation>
    </message>
    <message>
        <source>Shut Down</source>
        <translation>Выключить</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Download Options</source>
        <translation>Параметры загрузки</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Возобновить</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Остановить</translation>
    </message>
</context>
<context>
    <name>setting_src_ui_tr</name>
    <message>
        <source>FFMPEG must be installed to play the notification sound.</source>
        <translation>Для звука уведомлений нужно установить FFMPEG.</translation>
    </message>
    <message>
        <source>Select a directory</source>
        <translation>Выберите папку</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;center&gt;This shortcut has been used before!                    Use another one!&lt;/center&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;center&gt;Это сочетание клавиш уже используется! Выберите другое!&lt;/center&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Restart Zelvaronix!</source>
        <translation>Перезапустите Zelvaronix!</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;center&gt;Restart Zelvaronix Please!&lt;/center&gt;&lt;/b&gt;&lt;br&gt;&lt;center&gt;Some changes take effect after restarting Zelvaronix&lt;/center&gt;</source>
        <translation>&lt;b&gt;&lt;center&gt;Пожалуйста, перезапустите Zelvaronix!&lt;/center&gt;&lt;/b&gt;&lt;br&gt;&lt;center&gt;Некоторые изменения вступят в силу после перезапуска Zelvaronix&lt;/center&gt;</translation>
    </message>
</context>
<context>
    <name>setting_ui_tr</name>
    <message>
        <source>Quit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Minimize to System Tray</source>
        <translation>Свернуть в системный лоток</translation>
    </message>
    <message>
        <source>Remove Download Items</source>
        <translation>Убрать загрузки из списка</translation>
    </message>
    <message>
        <source>Delete Download Items</source>
        <translation>Удалить загруженные файлы</translation>
    </message>
    <message>
        <source>Move Selected Items Up</source>
        <translation>Переместить выбранное вверх</translation>
    </message>
    <message>
        <source>Move Selected Items Down</source>
        <translation>Переместить выбранное вниз</translation>
    </message>
    <message>
        <source>Add New Download Link</source>
        <translation>Добавить ссылку для загрузки</translation>
    </message>
    <message>
        <source>Add New Video Link</source>
        <translation>Добавить ссылку на видео</translation>
    </message>
    <message>
        <source>Import Links from Text File</source>
        <translation>Импорт ссылок из текстового файла</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Press new keys</source>
        <translation>Нажмите новые клавиши</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Клавиши</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Volume : </source>
        <translation>Громкость : </translation>
    </message>
    <message>
        <source>Download Options</source>
        <translation>Параметры загрузки</translation>
    </message>
    <message>
        <source>Number of tries: </source>
        <translation>Число попыток: </translation>
    </message>
    <message>
        <source>Set number of retries if download failed.</source>
        <translation>Сколько раз повторять попытку при сбое загрузки.</translation>
    </message>
    <message>
        <source>Wait period between retries (seconds): </source>
        <translation>Пауза между попытками (секунды): </translation>
    </message>
    <message>
        <source>Set the seconds to wait between retries.</source>
        <translation>Сколько секунд ждать между попытками.</translation>
    </message>
    <message>
        <source>Timeout (seconds): </source>
        <translation>Тайм-аут (секунды): </translation>
    </message>
    <message>
        <source>Set timeout in seconds. </source>
        <translation>Время ожидания в секундах. </translation>
    </message>
    <message>
        <source>Number of connections: </source>
        <translation>Число соединений: </translation>
    </message>
    <message>
        <source>Using multiple connections can help speed up your download.</source>
        <translation>Несколько соединений могут ускорить загрузку.</translation>
    </message>
    <message>
        <source>Chunk size(KiB): </source>
        <translation>Размер блока (КиБ): </translation>
    </message>
    <message>
        <source>The size of the pieces in which the HTTP client reads a download. Best left as it is, unless you know what it changes.</source>
        <translation>Размер блоков, которыми HTTP-клиент читает загрузку. Лучше не менять, если вы не знаете, на что это влияет.</translation>
    </message>
    <message>
        <source>Wait period between each download in queue:</source>
        <translation>Пауза между загрузками в очереди:</translation>
    </message>
    <message>
        <source>Format HH:MM</source>
        <translation>Формат ЧЧ:ММ</translation>
    </message>
    <message>
        <source>Don&apos;t use certificate to verify the peers</source>
        <translation>Не проверять сертификаты узлов</translation>
    </message>
    <message>
        <source>This option avoids SSL/TLS handshake failure. But use it at your own risk!</source>
        <translation>Этот параметр помогает избежать сбоя согласования SSL/TLS. Используйте его на свой страх и риск!</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Сохранение</translation>
    </message>
    <message>
        <source>Download folder: </source>
        <translation>Папка загрузки: </translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Create subfolders for Music,Videos, ... in default download folder</source>
        <translation>Создавать подпапки для музыки, видео и т. д. в папке загрузки по умолчанию</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Уведомления</translation>
    </message>
    <message>
        <source>Enable Notification Sounds</source>
        <translation>Включить звуки уведомлений</translation>
    </message>
    <message>
        <source>Notification type: </source>
        <translation>Тип уведомлений: </translation>
    </message>
    <message>
        <source>Native notification</source>
        <translation>Системные уведомления</translation>
    </message>
    <message>
        <source>QT notification</source>
        <translation>Уведомления Qt</translation>
    </message>
    <message>
        <source>Style: </source>
        <translation>Стиль: </translation>
    </message>
    <message>
        <source>Language: </source>
        <translation>Язык: </translation>
    </message>
    <message>
        <source>Color scheme: </source>
        <translation>Цветовая схема: </translation>
    </message>
    <message>
        <source>Icons: </source>
        <translation>Значки: </translation>
    </message>
    <message>
        <source>Toolbar icons size: </source>
        <translation>Размер значков панели инструментов: </translation>
    </message>
    <message>
        <source>Font: </source>
        <translation>Шрифт: </translation>
    </message>
    <message>
        <source>Size: </source>
        <translation>Размер: </translation>
    </message>
    <message>
        <source>If browser is opened, start Zelvaronix in system tray</source>
        <translation>Запускать Zelvaronix в системном лотке при открытии браузера</translation>
    </message>
    <message>
        <source>Hide main window if close button clicked.</source>
        <translation>Скрывать главное окно при нажатии кнопки закрытия.</translation>
    </message>
    <message>
        <source>This feature may not work in your operating system.</source>
        <translation>Эта функция может не работать в вашей операционной системе.</translation>
    </message>
    <message>
        <source>Enable system tray icon</source>
        <translation>Включить значок в системном лотке</translation>
    </message>
    <message>
        <source>Show download complete dialog when download is finished</source>
        <translation>Показывать окно завершения по окончании загрузки</translation>
    </message>
    <message>
        <source>Show menubar</source>
        <translation>Показывать строку меню</translation>
    </message>
    <message>
        <source>Show side panel</source>
        <translation>Показывать боковую панель</translation>
    </message>
    <message>
        <source>Show download progress window</source>
        <translation>Показывать окно хода загрузки</translation>
    </message>
    <message>
        <source>Run Zelvaronix at startup</source>
        <translation>Запускать Zelvaronix при входе в систему</translation>
    </message>
    <message>
        <source>Keep system awake!</source>
        <translation>Не давать системе засыпать!</translation>
    </message>
    <message>
        <source>This option keeps the system from going to sleep while Zelvaronix downloads. It is needed when your power manager suspends the system.</source>
        <translation>Этот параметр не даёт системе уснуть, пока Zelvaronix загружает файлы. Он нужен, если менеджер питания переводит систему в ждущий режим.</translation>
    </message>
    <message>
        <source>Check system clipboard for copied links</source>
        <translation>Проверять буфер обмена на наличие ссылок</translation>
    </message>
    <message>
        <source>Zelvaronix checks the clipboard for copied links and offers to download them.</source>
        <translation>Zelvaronix ищет скопированные ссылки в буфере обмена и предлагает их загрузить.</translation>
    </message>
    <message>
        <source>Download requests from the browser will be executed immediately.</source>
        <translation>Запросы на загрузку из браузера будут выполняться сразу.</translation>
    </message>
    <message>
        <source>A download request from the browser extension starts at once, without the Add Link window.</source>
        <translation>Запрос на загрузку из расширения браузера выполняется сразу, без окна добавления ссылки.</translation>
    </message>
    <message>
        <source>Columns Customization</source>
        <translation>Настройка столбцов</translation>
    </message>
    <message>
        <source>Show these columns:</source>
        <translation>Показывать столбцы:</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Имя файла</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Загружено</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Процент</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Соединения</translation>
    </message>
    <message>
        <source>Transfer Rate</source>
        <translation>Скорость передачи</translation>
    </message>
    <message>
        <source>Estimated Time Left</source>
        <translation>Осталось времени</translation>
    </message>
    <message>
        <source>First Try Date</source>
        <translation>Первая попытка</translation>
    </message>
    <message>
        <source>Last Try Date</source>
        <translation>Последняя попытка</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Категория</translation>
    </message>
    <message>
        <source>Video Finder Options</source>
        <translation>Параметры поиска видео</translation>
    </message>
    <message>
        <source>Maximum number of links to capture:&lt;br/&gt;&lt;small&gt;(If browser sends multiple video links at a time)&lt;/small&gt;</source>
        <translation>Максимальное число перехватываемых ссылок:&lt;br/&gt;&lt;small&gt;(если браузер отправляет сразу несколько ссылок на видео)&lt;/small&gt;</translation>
    </message>
    <message>
        <source>Maximum number of links to capture:</source>
        <translation>Максимальное число перехватываемых ссылок:</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Комбинации клавиш</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Действие</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Комбинация клавиш</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Look for checksum files</source>
        <translation>Искать файлы контрольных сумм</translation>
    </message>
    <message>
        <source>Before a download is called complete, its file is checked against a checksum file that the server keeps beside it (such as file.iso.sha256 or SHA256SUMS), when there is one.</source>
        <translation>Прежде чем загрузка будет считаться завершённой, её файл сверяется с файлом контрольных сумм, который сервер хранит рядом с ним (например, file.iso.sha256 или SHA256SUMS), если такой есть.</translation>
    </message>
</context>
<context>
    <name>text_ui_tr</name>
    <message>
        <source>The text file is larger than %1 MiB; no links were taken from it.</source>
        <translation>Текстовый файл больше %1 МиБ; ссылки из него не взяты.</translation>
    </message>
    <message>
        <source>The text file holds more than %1 links; no links were taken from it.</source>
        <translation>Число ссылок в текстовом файле больше %1; ссылки из него не взяты.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Zelvaronix Download Manager</source>
        <translation>Менеджер загрузок Zelvaronix</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Ссылки</translation>
    </message>
    <message>
        <source>Select all rows</source>
        <translation>Выбрать все строки</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Выбрать все</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Снять выделение</translation>
    </message>
    <message>
        <source>Add to queue: </source>
        <translation>Добавить в очередь: </translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Прокси</translation>
    </message>
    <message>
        <source>IP:</source>
        <translation>IP:</translation>
    </message>
    <message>
        <source>Proxy username: </source>
        <translation>Имя пользователя прокси: </translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Порт:</translation>
    </message>
    <message>
        <source>Proxy password: </source>
        <translation>Пароль прокси: </translation>
    </message>
    <message>
        <source>Download username and password</source>
        <translation>Имя пользователя и пароль для загрузки</translation>
    </message>
    <message>
        <source>Download username: </source>
        <translation>Пользователь для загрузки: </translation>
    </message>
    <message>
        <source>Download password: </source>
        <translation>Пароль для загрузки: </translation>
    </message>
    <message>
        <source>Download folder: </source>
        <translation>Папка загрузки: </translation>
    </message>
    <message>
        <source>Change Download Folder</source>
        <translation>Изменить папку загрузки</translation>
    </message>
    <message>
        <source>Number of connections:</source>
        <translation>Число соединений:</translation>
    </message>
    <message>
        <source>Download Options</source>
        <translation>Параметры загрузки</translation>
    </message>
</context>
<context>
    <name>video_finder_progress_ui_tr</name>
    <message>
        <source>&lt;b&gt;Video file status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;Состояние видеофайла: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>Video file status: </source>
        <translation>Состояние видеофайла: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Audio file status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;Состояние аудиофайла: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>Audio file status: </source>
        <translation>Состояние аудиофайла: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Mixing status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;Состояние объединения: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>Mixing status: </source>
        <translation>Состояние объединения: </translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>&lt;b&gt;Muxing status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;Состояние объединения: &lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>ytaddlink_src_ui_tr</name>
    <message>
        <source>No video</source>
        <translation>Без видео</translation>
    </message>
    <message>
        <source>No audio</source>
        <translation>Без звука</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>Наилучшее качество</translation>
    </message>
    <message>
        <source>Video Finder</source>
        <translation>Поиск видео</translation>
    </message>
    <message>
        <source>Fetch Media List</source>
        <translation>Получить список медиа</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Select a format</source>
        <translation>Выберите формат</translation>
    </message>
    <message>
        <source>Advanced options</source>
        <translation>Расширенные параметры</translation>
    </message>
    <message>
        <source>Video format:</source>
        <translation>Формат видео:</translation>
    </message>
    <message>
        <source>Audio format:</source>
        <translation>Формат аудио:</translation>
    </message>
    <message>
        <source>Fetching Media Info...</source>
        <translation>Получение сведений о медиа...</translation>
    </message>
    <message>
        <source>Duration </source>
        <translation>Длительность </translation>
    </message>
</context>
</TS>
