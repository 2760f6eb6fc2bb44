<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>about_ui_tr</name>
    <message>
        <source>About Zelvaronix</source>
        <translation>À propos de Zelvaronix</translation>
    </message>
    <message>
        <source>Zelvaronix Download Manager</source>
        <translation>Gestionnaire de téléchargements Zelvaronix</translation>
    </message>
    <message>
        <source>Version </source>
        <comment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</comment>
        <translation>Version </translation>
    </message>
    <message>
        <source>Home page</source>
        <comment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</comment>
        <translation>Page d&apos;accueil</translation>
    </message>
    <message>
        <source>Telegram channel</source>
        <comment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</comment>
        <translation>Canal Telegram</translation>
    </message>
    <message>
        <source>Mastodon</source>
        <comment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</comment>
        <translation>Mastodon</translation>
    </message>
    <message>
        <source>Developers</source>
        <translation>Développeurs</translation>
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
        <translation>Remerciements particuliers&#xa0;:</translation>
    </message>
    <message>
        <source>our contributors</source>
        <comment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</comment>
        <translation>nos contributeurs</translation>
    </message>
    <message>
        <source>Acknowledgments</source>
        <translation>Remerciements</translation>
    </message>
    <message>
        <source>Acknowledgments:</source>
        <translation>Remerciements&#xa0;:</translation>
    </message>
    <message>
        <source>yt-dlp project</source>
        <comment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</comment>
        <translation>Projet yt-dlp</translation>
    </message>
    <message>
        <source>FFmpeg project</source>
        <comment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</comment>
        <translation>Projet FFmpeg</translation>
    </message>
    <message>
        <source>curl project</source>
        <comment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</comment>
        <translation>Projet curl</translation>
    </message>
    <message>
        <source>Qt project</source>
        <comment>TRANSLATORS NOTE: YOU REALLY DON&apos;T NEED TO TRANSLATE THIS PART!</comment>
        <translation>Projet Qt</translation>
    </message>
    <message>
        <source>Translators</source>
        <translation>Traducteurs</translation>
    </message>
    <message>
        <source>License</source>
        <translation>Licence</translation>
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
        <translation>Lien vidéo&#xa0;: </translation>
    </message>
    <message>
        <source>Audio Link: </source>
        <translation>Lien audio&#xa0;: </translation>
    </message>
    <message>
        <source>Add Download Link</source>
        <translation>Ajouter un lien de téléchargement</translation>
    </message>
    <message>
        <source>Download link: </source>
        <translation>Lien de téléchargement&#xa0;: </translation>
    </message>
    <message>
        <source>Change file name: </source>
        <translation>Changer le nom du fichier&#xa0;: </translation>
    </message>
    <message>
        <source>Add to category: </source>
        <translation>Ajouter à la catégorie&#xa0;: </translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Lien</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Detect System Proxy Settings</source>
        <translation>Détecter les paramètres proxy du système</translation>
    </message>
    <message>
        <source>IP: </source>
        <translation>IP&#xa0;: </translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port&#xa0;:</translation>
    </message>
    <message>
        <source>Proxy username: </source>
        <translation>Utilisateur du proxy&#xa0;: </translation>
    </message>
    <message>
        <source>Proxy password: </source>
        <translation>Mot de passe du proxy&#xa0;: </translation>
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
        <translation>Identifiant et mot de passe du téléchargement</translation>
    </message>
    <message>
        <source>Download username: </source>
        <translation>Nom d&apos;utilisateur&#xa0;: </translation>
    </message>
    <message>
        <source>Download password: </source>
        <translation>Mot de passe&#xa0;: </translation>
    </message>
    <message>
        <source>Download Folder: </source>
        <translation>Dossier de téléchargement&#xa0;: </translation>
    </message>
    <message>
        <source>Change Download Folder</source>
        <translation>Changer le dossier de téléchargement</translation>
    </message>
    <message>
        <source>Remember this path</source>
        <translation>Mémoriser ce chemin</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>Heure de début</translation>
    </message>
    <message>
        <source>End time</source>
        <translation>Heure de fin</translation>
    </message>
    <message>
        <source>Number of connections:</source>
        <translation>Nombre de connexions&#xa0;:</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>Plus d&apos;options</translation>
    </message>
    <message>
        <source>Referrer: </source>
        <translation>Référent&#xa0;: </translation>
    </message>
    <message>
        <source>Header: </source>
        <translation>En-tête&#xa0;: </translation>
    </message>
    <message>
        <source>User agent: </source>
        <translation>Agent utilisateur&#xa0;: </translation>
    </message>
    <message>
        <source>Load cookies: </source>
        <translation>Charger les cookies&#xa0;: </translation>
    </message>
    <message>
        <source>Advanced Options</source>
        <translation>Options avancées</translation>
    </message>
    <message>
        <source>Download Later</source>
        <translation>Télécharger plus tard</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>user</source>
        <translation>utilisateur</translation>
    </message>
    <message>
        <source>server header</source>
        <translation>en-tête du serveur</translation>
    </message>
    <message>
        <source>server checksum file</source>
        <translation>fichier de somme de contrôle du serveur</translation>
    </message>
    <message>
        <source>Checksum: not verified: no checksum known</source>
        <translation>Somme de contrôle&#xa0;: non vérifiée&#xa0;: aucune somme connue</translation>
    </message>
    <message>
        <source>Checksum: %1 verified (%2)</source>
        <translation>Somme de contrôle&#xa0;: %1 vérifiée (%2)</translation>
    </message>
    <message>
        <source>Checksum: %1 mismatch (%2)</source>
        <translation>Somme de contrôle&#xa0;: %1 ne correspond pas (%2)</translation>
    </message>
    <message>
        <source>Checksum: %1 not verified yet (%2)</source>
        <translation>Somme de contrôle&#xa0;: %1 pas encore vérifiée (%2)</translation>
    </message>
    <message>
        <source>Checksum</source>
        <translation>Somme de contrôle</translation>
    </message>
    <message>
        <source>This is not a checksum. Write it as sha-256:HEX (or sha-512, sha-1, md5), or give the hex digits alone.</source>
        <translation>Ceci n&apos;est pas une somme de contrôle. Écrivez-la sous la forme sha-256:HEX (ou sha-512, sha-1, md5), ou donnez uniquement les chiffres hexadécimaux.</translation>
    </message>
    <message>
        <source>Checksum: </source>
        <translation>Somme de contrôle&#xa0;: </translation>
    </message>
    <message>
        <source>sha-256:HEX, or the hex digits alone</source>
        <translation>sha-256:HEX, ou les chiffres hexadécimaux seuls</translation>
    </message>
</context>
<context>
    <name>after_download_src_ui_tr</name>
    <message>
        <source>&lt;b&gt;File name&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Nom du fichier&lt;/b&gt;&#xa0;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Size&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Taille&lt;/b&gt;&#xa0;: </translation>
    </message>
</context>
<context>
    <name>after_download_ui_tr</name>
    <message>
        <source>Zelvaronix Download Manager</source>
        <translation>Gestionnaire de téléchargements Zelvaronix</translation>
    </message>
    <message>
        <source>&lt;b&gt;Download Completed!&lt;/b&gt;</source>
        <translation>&lt;b&gt;Téléchargement terminé&#xa0;!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Download Completed!</source>
        <translation>Téléchargement terminé&#xa0;!</translation>
    </message>
    <message>
        <source>&lt;b&gt;File name&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Nom du fichier&lt;/b&gt;&#xa0;: </translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>&lt;b&gt;Size&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Taille&lt;/b&gt;&#xa0;: </translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>&lt;b&gt;Link&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Lien&lt;/b&gt;&#xa0;: </translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Lien</translation>
    </message>
    <message>
        <source>&lt;b&gt;Save as&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Enregistrer sous&lt;/b&gt;&#xa0;: </translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>  Open File  </source>
        <translation>  Ouvrir le fichier  </translation>
    </message>
    <message>
        <source>Open Download Folder</source>
        <translation>Ouvrir le dossier de téléchargement</translation>
    </message>
    <message>
        <source>   OK   </source>
        <translation>   OK   </translation>
    </message>
    <message>
        <source>Don&apos;t show this message again.</source>
        <translation>Ne plus afficher ce message.</translation>
    </message>
    <message>
        <source>Checksum</source>
        <translation>Somme de contrôle</translation>
    </message>
</context>
<context>
    <name>log_window_ui_tr</name>
    <message>
        <source>Zelvaronix Log</source>
        <translation>Journal de Zelvaronix</translation>
    </message>
    <message>
        <source>Initialization and information</source>
        <translation>Initialisation et informations</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Téléchargements</translation>
    </message>
    <message>
        <source>Errors and warnings</source>
        <translation>Erreurs et avertissements</translation>
    </message>
    <message>
        <source>Clear Log Messages</source>
        <translation>Effacer les messages du journal</translation>
    </message>
    <message>
        <source>Refresh Log Messages</source>
        <translation>Actualiser les messages du journal</translation>
    </message>
    <message>
        <source>Report Issue</source>
        <translation>Signaler un problème</translation>
    </message>
    <message>
        <source>Copy Selected to Clipboard</source>
        <translation>Copier la sélection dans le presse-papiers</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>mainwindow_src_ui_tr</name>
    <message>
        <source>Speed : Maximum</source>
        <translation>Vitesse&#xa0;: maximale</translation>
    </message>
    <message>
        <source>Please stop the following category: </source>
        <translation>Veuillez arrêter la catégorie suivante&#xa0;: </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;center&gt;This link has been added before!                    Are you sure you want to add it again?&lt;/center&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;center&gt;Ce lien a déjà été ajouté&#xa0;! Voulez-vous vraiment l&apos;ajouter à nouveau&#xa0;?&lt;/center&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Operation was not successful.</source>
        <translation>L&apos;opération a échoué.</translation>
    </message>
    <message>
        <source>Download Starts</source>
        <translation>Début du téléchargement</translation>
    </message>
    <message>
        <source>Download Scheduled</source>
        <translation>Téléchargement planifié</translation>
    </message>
    <message>
        <source>Please resume the following category: </source>
        <translation>Veuillez reprendre la catégorie suivante&#xa0;: </translation>
    </message>
    <message>
        <source>Download is in progress by video finder!</source>
        <translation>Un téléchargement est en cours dans le chercheur de vidéos&#xa0;!</translation>
    </message>
    <message>
        <source>be patient!</source>
        <translation>veuillez patienter&#xa0;!</translation>
    </message>
    <message>
        <source>Please retry in a minute!</source>
        <translation>Veuillez réessayer dans une minute&#xa0;!</translation>
    </message>
    <message>
        <source>Select the text file that contains links</source>
        <translation>Choisissez le fichier texte qui contient les liens</translation>
    </message>
    <message>
        <source>The media-extraction library (yt-dlp) is not installed!</source>
        <translation>La bibliothèque d&apos;extraction de médias (yt-dlp) n&apos;est pas installée&#xa0;!</translation>
    </message>
    <message>
        <source>ffmpeg is not installed!</source>
        <translation>ffmpeg n&apos;est pas installé&#xa0;!</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Erreur&#xa0;!</translation>
    </message>
    <message>
        <source>Not enough free space in:</source>
        <translation>Espace libre insuffisant dans&#xa0;:</translation>
    </message>
    <message>
        <source>an error occurred</source>
        <translation>une erreur s&apos;est produite</translation>
    </message>
    <message>
        <source>muxing error</source>
        <translation>erreur de multiplexage</translation>
    </message>
    <message>
        <source>Zelvaronix Download Manager</source>
        <translation>Gestionnaire de téléchargements Zelvaronix</translation>
    </message>
    <message>
        <source>Download Stopped</source>
        <translation>Téléchargement arrêté</translation>
    </message>
    <message>
        <source>Error - </source>
        <translation>Erreur - </translation>
    </message>
    <message>
        <source>Download Complete</source>
        <translation>Téléchargement terminé</translation>
    </message>
    <message>
        <source>Zelvaronix is shutting down</source>
        <translation>Zelvaronix va éteindre</translation>
    </message>
    <message>
        <source>your system in 20 seconds</source>
        <translation>votre système dans 20 secondes</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>Erreur&#xa0;: </translation>
    </message>
    <message>
        <source>Insufficient disk space!</source>
        <translation>Espace disque insuffisant&#xa0;!</translation>
    </message>
    <message>
        <source>There is not enough disk space available at the download folder! Please choose another one or clear some space.</source>
        <translation>Il n&apos;y a pas assez d&apos;espace disque dans le dossier de téléchargement&#xa0;! Choisissez-en un autre ou libérez de l&apos;espace.</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>File d&apos;attente</translation>
    </message>
    <message>
        <source>Enter queue name:</source>
        <translation>Nom de la file d&apos;attente&#xa0;:</translation>
    </message>
    <message>
        <source>queue</source>
        <translation>file d&apos;attente</translation>
    </message>
    <message>
        <source>already exists!</source>
        <translation>existe déjà&#xa0;!</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;center&gt;This operation will remove                     all download items in this queue&lt;br&gt;from &quot;All Downloads&quot; list!&lt;/center&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;center&gt;Cette opération va retirer tous les téléchargements de cette file d&apos;attente&lt;br&gt;de la liste «&#xa0;Tous les téléchargements&#xa0;»&#xa0;!&lt;/center&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sorry! You can&apos;t remove default queue!&lt;/b&gt;</source>
        <translation>&lt;b&gt;Désolé&#xa0;! Impossible de supprimer la file d&apos;attente par défaut&#xa0;!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Hide options</source>
        <translation>Masquer les options</translation>
    </message>
    <message>
        <source>Show options</source>
        <translation>Afficher les options</translation>
    </message>
    <message>
        <source>Some items didn&apos;t transferred successfully!</source>
        <translation>Certains éléments n&apos;ont pas pu être transférés&#xa0;!</translation>
    </message>
    <message>
        <source>Please stop download progress first.</source>
        <translation>Veuillez d&apos;abord arrêter le téléchargement en cours.</translation>
    </message>
    <message>
        <source>&lt;center&gt;Do you want to continue?&lt;/center&gt;</source>
        <translation>&lt;center&gt;Voulez-vous continuer&#xa0;?&lt;/center&gt;</translation>
    </message>
    <message>
        <source>don&apos;t show this message again</source>
        <translation>ne plus afficher ce message</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;center&gt;This operation will delete                     downloaded files from your hard disk&lt;br&gt;PERMANENTLY!&lt;/center&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;center&gt;Cette opération va supprimer DÉFINITIVEMENT&lt;br&gt;les fichiers téléchargés de votre disque dur&#xa0;!&lt;/center&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Operation was not successful!</source>
        <translation>L&apos;opération a échoué&#xa0;!</translation>
    </message>
    <message>
        <source>Please stop the following category first: </source>
        <translation>Veuillez d&apos;abord arrêter la catégorie suivante&#xa0;: </translation>
    </message>
    <message>
        <source>Operation was not successful! Please stop the following category first: </source>
        <translation>L&apos;opération a échoué&#xa0;! Veuillez d&apos;abord arrêter la catégorie suivante&#xa0;: </translation>
    </message>
    <message>
        <source>Stop the following download first: </source>
        <translation>Arrêtez d&apos;abord le téléchargement suivant&#xa0;: </translation>
    </message>
    <message>
        <source>Please stop the following download first: </source>
        <translation>Veuillez d&apos;abord arrêter le téléchargement suivant&#xa0;: </translation>
    </message>
    <message>
        <source>Not Found</source>
        <translation>Introuvable</translation>
    </message>
    <message>
        <source>Select a directory</source>
        <translation>Choisir un dossier</translation>
    </message>
    <message>
        <source>Operation was not successful! Following download must be completed first: </source>
        <translation>L&apos;opération a échoué&#xa0;! Le téléchargement suivant doit d&apos;abord se terminer&#xa0;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Video file status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;État du fichier vidéo&#xa0;: &lt;/b&gt;</translation>
    </message>
    <message>
        <source> downloaded</source>
        <translation> téléchargé</translation>
    </message>
    <message>
        <source>&lt;b&gt;Audio file status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;État du fichier audio&#xa0;: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;État&#xa0;: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Muxing status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;État du multiplexage&#xa0;: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>Stop all downloads first!</source>
        <translation>Arrêtez d&apos;abord tous les téléchargements&#xa0;!</translation>
    </message>
    <message>
        <source>&lt;b&gt;Link&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Lien&lt;/b&gt;&#xa0;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Downloaded&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Téléchargé&lt;/b&gt;&#xa0;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Transfer rate&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Débit&lt;/b&gt;&#xa0;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Estimated time left&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Temps restant estimé&lt;/b&gt;&#xa0;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Fragments&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Fragments&lt;/b&gt;&#xa0;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Connections&lt;/b&gt;: </source>
        <translation>&lt;b&gt;Connexions&lt;/b&gt;&#xa0;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Status&lt;/b&gt;: </source>
        <translation>&lt;b&gt;État&lt;/b&gt;&#xa0;: </translation>
    </message>
    <message>
        <source>Queue Stopped!</source>
        <translation>File d&apos;attente arrêtée&#xa0;!</translation>
    </message>
    <message>
        <source>Queue completed!</source>
        <translation>File d&apos;attente terminée&#xa0;!</translation>
    </message>
    <message>
        <source>Moving is</source>
        <translation>Le déplacement est</translation>
    </message>
    <message>
        <source>finished!</source>
        <translation>terminé&#xa0;!</translation>
    </message>
</context>
<context>
    <name>mainwindow_ui_tr</name>
    <message>
        <source>Zelvaronix Download Manager</source>
        <translation>Gestionnaire de téléchargements Zelvaronix</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Téléchargé</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Pourcentage</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Connexions</translation>
    </message>
    <message>
        <source>Transfer Rate</source>
        <translation>Débit</translation>
    </message>
    <message>
        <source>Estimated Time Left</source>
        <translation>Temps restant estimé</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Lien</translation>
    </message>
    <message>
        <source>First Try Date</source>
        <translation>Date du premier essai</translation>
    </message>
    <message>
        <source>Last Try Date</source>
        <translation>Date du dernier essai</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Lignes</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Colonnes</translation>
    </message>
    <message>
        <source>Hide Options</source>
        <translation>Masquer les options</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Heure de début</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Heure de fin</translation>
    </message>
    <message>
        <source>Download bottom of
 the list first</source>
        <translation>Télécharger d&apos;abord
 le bas de la liste</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>After download</source>
        <translation>Après le téléchargement</translation>
    </message>
    <message>
        <source>Shut Down</source>
        <translation>Éteindre</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Keep System Awake!</source>
        <translation>Garder le système éveillé&#xa0;!</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;This option will prevent the system from going to sleep.            It is necessary if your power manager is suspending the system automatically. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Cette option empêche le système de se mettre en veille. Elle est nécessaire si votre gestionnaire d&apos;énergie met le système en veille automatiquement. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Download list</source>
        <translation>Liste des téléchargements</translation>
    </message>
    <message>
        <source>Send to</source>
        <translation>Envoyer vers</translation>
    </message>
    <message>
        <source>Start Mixing</source>
        <translation>Lancer le mixage</translation>
    </message>
    <message>
        <source>&lt;b&gt;Video File Status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;État du fichier vidéo&#xa0;: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Audio File Status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;État du fichier audio&#xa0;: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;État&#xa0;: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Mixing status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;État du mixage&#xa0;: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>Find Video Links...</source>
        <translation>Chercher des liens vidéo…</translation>
    </message>
    <message>
        <source>Download video or audio from Youtube, Vimeo, etc.</source>
        <translation>Télécharger la vidéo ou l&apos;audio de Youtube, Vimeo, etc.</translation>
    </message>
    <message>
        <source>Stop All Active Downloads</source>
        <translation>Arrêter tous les téléchargements actifs</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Taille du fichier</translation>
    </message>
    <message>
        <source>Download Status</source>
        <translation>État du téléchargement</translation>
    </message>
    <message>
        <source>Show System Tray Icon</source>
        <translation>Afficher l&apos;icône dans la zone de notification</translation>
    </message>
    <message>
        <source>Show/Hide system tray icon</source>
        <translation>Afficher/masquer l&apos;icône de la zone de notification</translation>
    </message>
    <message>
        <source>Show Menubar</source>
        <translation>Afficher la barre de menus</translation>
    </message>
    <message>
        <source>Show Side Panel</source>
        <translation>Afficher le panneau latéral</translation>
    </message>
    <message>
        <source>Minimize to System Tray</source>
        <translation>Réduire dans la zone de notification</translation>
    </message>
    <message>
        <source>Add New Download Link...</source>
        <translation>Ajouter un lien de téléchargement…</translation>
    </message>
    <message>
        <source>Add New Download Link</source>
        <translation>Ajouter un lien de téléchargement</translation>
    </message>
    <message>
        <source>Import Links from Text File...</source>
        <translation>Importer des liens depuis un fichier texte…</translation>
    </message>
    <message>
        <source>Create a text file and put links in it, line by line!</source>
        <translation>Créez un fichier texte et mettez-y les liens, un par ligne&#xa0;!</translation>
    </message>
    <message>
        <source>Import Links from Clipboard...</source>
        <translation>Importer des liens depuis le presse-papiers…</translation>
    </message>
    <message>
        <source>Import Links From Clipboard</source>
        <translation>Importer des liens depuis le presse-papiers</translation>
    </message>
    <message>
        <source>Resume Download</source>
        <translation>Reprendre le téléchargement</translation>
    </message>
    <message>
        <source>Pause Download</source>
        <translation>Suspendre le téléchargement</translation>
    </message>
    <message>
        <source>Stop Download</source>
        <translation>Arrêter le téléchargement</translation>
    </message>
    <message>
        <source>Stop/Cancel Download</source>
        <translation>Arrêter/annuler le téléchargement</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Open File...</source>
        <translation>Ouvrir le fichier…</translation>
    </message>
    <message>
        <source>Open Download Folder</source>
        <translation>Ouvrir le dossier de téléchargement</translation>
    </message>
    <message>
        <source>Open Default Download Folder</source>
        <translation>Ouvrir le dossier de téléchargement par défaut</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Clear Download List</source>
        <translation>Vider la liste des téléchargements</translation>
    </message>
    <message>
        <source>Clear all items in download list</source>
        <translation>Retirer tous les éléments de la liste des téléchargements</translation>
    </message>
    <message>
        <source>Remove Selected Downloads from List</source>
        <translation>Retirer de la liste les téléchargements sélectionnés</translation>
    </message>
    <message>
        <source>Delete Selected Download Files</source>
        <translation>Supprimer les fichiers téléchargés sélectionnés</translation>
    </message>
    <message>
        <source>Move Selected Download Files to Another Folder...</source>
        <translation>Déplacer les fichiers sélectionnés vers un autre dossier…</translation>
    </message>
    <message>
        <source>Move Selected Download Files to Another Folder</source>
        <translation>Déplacer les fichiers sélectionnés vers un autre dossier</translation>
    </message>
    <message>
        <source>Create New Queue...</source>
        <translation>Créer une file d&apos;attente…</translation>
    </message>
    <message>
        <source>Create new download queue</source>
        <translation>Créer une nouvelle file d&apos;attente de téléchargement</translation>
    </message>
    <message>
        <source>Remove Queue</source>
        <translation>Supprimer la file d&apos;attente</translation>
    </message>
    <message>
        <source>Remove this queue</source>
        <translation>Supprimer cette file d&apos;attente</translation>
    </message>
    <message>
        <source>Start this queue</source>
        <translation>Démarrer cette file d&apos;attente</translation>
    </message>
    <message>
        <source>Start Queue</source>
        <translation>Démarrer la file d&apos;attente</translation>
    </message>
    <message>
        <source>Stop this queue</source>
        <translation>Arrêter cette file d&apos;attente</translation>
    </message>
    <message>
        <source>Stop Queue</source>
        <translation>Arrêter la file d&apos;attente</translation>
    </message>
    <message>
        <source>Move Selected Items Up</source>
        <translation>Monter les éléments sélectionnés</translation>
    </message>
    <message>
        <source>Move currently selected items up by one row</source>
        <translation>Monter d&apos;une ligne les éléments sélectionnés</translation>
    </message>
    <message>
        <source>Move Selected Items Down</source>
        <translation>Descendre les éléments sélectionnés</translation>
    </message>
    <message>
        <source>Move currently selected items down by one row</source>
        <translation>Descendre d&apos;une ligne les éléments sélectionnés</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Report an Issue</source>
        <translation>Signaler un problème</translation>
    </message>
    <message>
        <source>Report an issue</source>
        <translation>Signaler un problème</translation>
    </message>
    <message>
        <source>Show Log File</source>
        <translation>Afficher le fichier journal</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>&amp;Download</source>
        <translation>&amp;Téléchargement</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Téléchargement</translation>
    </message>
    <message>
        <source>&amp;Queue</source>
        <translation>F&amp;ile d&apos;attente</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>File d&apos;attente</translation>
    </message>
    <message>
        <source>V&amp;ideo Finder</source>
        <translation>&amp;Chercheur de vidéos</translation>
    </message>
    <message>
        <source>Video Finder</source>
        <translation>Chercheur de vidéos</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aid&amp;e</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Trier par</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Tool bar</source>
        <translation>Barre d&apos;outils</translation>
    </message>
    <message>
        <source>Show main Window</source>
        <translation>Afficher la fenêtre principale</translation>
    </message>
    <message>
        <source>Send selected downloads to</source>
        <translation>Envoyer les téléchargements sélectionnés vers</translation>
    </message>
    <message>
        <source>Add to</source>
        <translation>Ajouter à</translation>
    </message>
    <message>
        <source>Minimize to system tray</source>
        <translation>Réduire dans la zone de notification</translation>
    </message>
</context>
<context>
    <name>progress_src_ui_tr</name>
    <message>
        <source>Shutdown is not possible</source>
        <translation>Impossible d&apos;éteindre le système</translation>
    </message>
    <message>
        <source>sudo was not found</source>
        <translation>sudo est introuvable</translation>
    </message>
</context>
<context>
    <name>progress_ui_tr</name>
    <message>
        <source>Zelvaronix Download Manager</source>
        <translation>Gestionnaire de téléchargements Zelvaronix</translation>
    </message>
    <message>
        <source>Download Information</source>
        <translation>Informations sur le téléchargement</translation>
    </message>
    <message>
        <source>Link: </source>
        <translation>Lien&#xa0;: </translation>
    </message>
    <message>
        <source>Status: </source>
        <translation>État&#xa0;: </translation>
    </message>
    <message>
        <source>Downloaded:</source>
        <translation>Téléchargé&#xa0;:</translation>
    </message>
    <message>
        <source>Transfer rate: </source>
        <translation>Débit&#xa0;: </translation>
    </message>
    <message>
        <source>Estimated time left:</source>
        <translation>Temps restant estimé&#xa0;:</translation>
    </message>
    <message>
        <source>Number of connections: </source>
        <translation>Nombre de connexions&#xa0;: </translation>
    </message>
    <message>
        <source>After download</source>
        <translation>Après le téléchargement</translation>
    </message>
    <message>
        <source>Shut Down</source>
        <translation>Éteindre</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Download Options</source>
        <translation>Options de téléchargement</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
</context>
<context>
    <name>setting_src_ui_tr</name>
    <message>
        <source>FFMPEG must be installed to play the notification sound.</source>
        <translation>FFMPEG doit être installé pour jouer le son de notification.</translation>
    </message>
    <message>
        <source>Select a directory</source>
        <translation>Choisir un dossier</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;center&gt;This shortcut has been used before!                    Use another one!&lt;/center&gt;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&lt;center&gt;Ce raccourci est déjà utilisé&#xa0;! Choisissez-en un autre&#xa0;!&lt;/center&gt;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Restart Zelvaronix!</source>
        <translation>Redémarrez Zelvaronix&#xa0;!</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;center&gt;Restart Zelvaronix Please!&lt;/center&gt;&lt;/b&gt;&lt;br&gt;&lt;center&gt;Some changes take effect after restarting Zelvaronix&lt;/center&gt;</source>
        <translation>&lt;b&gt;&lt;center&gt;Veuillez redémarrer Zelvaronix&#xa0;!&lt;/center&gt;&lt;/b&gt;&lt;br&gt;&lt;center&gt;Certaines modifications prennent effet après le redémarrage de Zelvaronix&lt;/center&gt;</translation>
    </message>
</context>
<context>
    <name>setting_ui_tr</name>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Minimize to System Tray</source>
        <translation>Réduire dans la zone de notification</translation>
    </message>
    <message>
        <source>Remove Download Items</source>
        <translation>Retirer les téléchargements</translation>
    </message>
    <message>
        <source>Delete Download Items</source>
        <translation>Supprimer les téléchargements</translation>
    </message>
    <message>
        <source>Move Selected Items Up</source>
        <translation>Monter les éléments sélectionnés</translation>
    </message>
    <message>
        <source>Move Selected Items Down</source>
        <translation>Descendre les éléments sélectionnés</translation>
    </message>
    <message>
        <source>Add New Download Link</source>
        <translation>Ajouter un lien de téléchargement</translation>
    </message>
    <message>
        <source>Add New Video Link</source>
        <translation>Ajouter un lien vidéo</translation>
    </message>
    <message>
        <source>Import Links from Text File</source>
        <translation>Importer des liens depuis un fichier texte</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Press new keys</source>
        <translation>Appuyez sur les nouvelles touches</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Volume : </source>
        <translation>Volume&#xa0;: </translation>
    </message>
    <message>
        <source>Download Options</source>
        <translation>Options de téléchargement</translation>
    </message>
    <message>
        <source>Number of tries: </source>
        <translation>Nombre d&apos;essais&#xa0;: </translation>
    </message>
    <message>
        <source>Set number of retries if download failed.</source>
        <translation>Nombre de nouvelles tentatives si le téléchargement échoue.</translation>
    </message>
    <message>
        <source>Wait period between retries (seconds): </source>
        <translation>Attente entre les tentatives (secondes)&#xa0;: </translation>
    </message>
    <message>
        <source>Set the seconds to wait between retries.</source>
        <translation>Nombre de secondes d&apos;attente entre les tentatives.</translation>
    </message>
    <message>
        <source>Timeout (seconds): </source>
        <translation>Délai d&apos;expiration (secondes)&#xa0;: </translation>
    </message>
    <message>
        <source>Set timeout in seconds. </source>
        <translation>Délai d&apos;expiration en secondes. </translation>
    </message>
    <message>
        <source>Number of connections: </source>
        <translation>Nombre de connexions&#xa0;: </translation>
    </message>
    <message>
        <source>Using multiple connections can help speed up your download.</source>
        <translation>Utiliser plusieurs connexions peut accélérer votre téléchargement.</translation>
    </message>
    <message>
        <source>Chunk size(KiB): </source>
        <translation>Taille des blocs (Kio)&#xa0;: </translation>
    </message>
    <message>
        <source>The size of the pieces in which the HTTP client reads a download. Best left as it is, unless you know what it changes.</source>
        <translation>La taille des morceaux dans lesquels le client HTTP lit un téléchargement. Mieux vaut la laisser telle quelle, sauf si vous savez ce qu&apos;elle change.</translation>
    </message>
    <message>
        <source>Wait period between each download in queue:</source>
        <translation>Attente entre chaque téléchargement de la file&#xa0;:</translation>
    </message>
    <message>
        <source>Format HH:MM</source>
        <translation>Format HH:MM</translation>
    </message>
    <message>
        <source>Don&apos;t use certificate to verify the peers</source>
        <translation>Ne pas utiliser de certificat pour vérifier les pairs</translation>
    </message>
    <message>
        <source>This option avoids SSL/TLS handshake failure. But use it at your own risk!</source>
        <translation>Cette option évite les échecs de négociation SSL/TLS. Mais utilisez-la à vos risques et périls&#xa0;!</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>Download folder: </source>
        <translation>Dossier de téléchargement&#xa0;: </translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Changer</translation>
    </message>
    <message>
        <source>Create subfolders for Music,Videos, ... in default download folder</source>
        <translation>Créer des sous-dossiers Musique, Vidéos… dans le dossier de téléchargement par défaut</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <source>Enable Notification Sounds</source>
        <translation>Activer les sons de notification</translation>
    </message>
    <message>
        <source>Notification type: </source>
        <translation>Type de notification&#xa0;: </translation>
    </message>
    <message>
        <source>Native notification</source>
        <translation>Notification native</translation>
    </message>
    <message>
        <source>QT notification</source>
        <translation>Notification Qt</translation>
    </message>
    <message>
        <source>Style: </source>
        <translation>Style&#xa0;: </translation>
    </message>
    <message>
        <source>Language: </source>
        <translation>Langue&#xa0;: </translation>
    </message>
    <message>
        <source>Color scheme: </source>
        <translation>Jeu de couleurs&#xa0;: </translation>
    </message>
    <message>
        <source>Icons: </source>
        <translation>Icônes&#xa0;: </translation>
    </message>
    <message>
        <source>Toolbar icons size: </source>
        <translation>Taille des icônes de la barre d&apos;outils&#xa0;: </translation>
    </message>
    <message>
        <source>Font: </source>
        <translation>Police&#xa0;: </translation>
    </message>
    <message>
        <source>Size: </source>
        <translation>Taille&#xa0;: </translation>
    </message>
    <message>
        <source>If browser is opened, start Zelvaronix in system tray</source>
        <translation>Si le navigateur est ouvert, lancer Zelvaronix dans la zone de notification</translation>
    </message>
    <message>
        <source>Hide main window if close button clicked.</source>
        <translation>Masquer la fenêtre principale lors d&apos;un clic sur le bouton de fermeture.</translation>
    </message>
    <message>
        <source>This feature may not work in your operating system.</source>
        <translation>Cette fonction peut ne pas marcher sur votre système d&apos;exploitation.</translation>
    </message>
    <message>
        <source>Enable system tray icon</source>
        <translation>Activer l&apos;icône de la zone de notification</translation>
    </message>
    <message>
        <source>Show download complete dialog when download is finished</source>
        <translation>Afficher une boîte de dialogue à la fin du téléchargement</translation>
    </message>
    <message>
        <source>Show menubar</source>
        <translation>Afficher la barre de menus</translation>
    </message>
    <message>
        <source>Show side panel</source>
        <translation>Afficher le panneau latéral</translation>
    </message>
    <message>
        <source>Show download progress window</source>
        <translation>Afficher la fenêtre de progression du téléchargement</translation>
    </message>
    <message>
        <source>Run Zelvaronix at startup</source>
        <translation>Lancer Zelvaronix au démarrage</translation>
    </message>
    <message>
        <source>Keep system awake!</source>
        <translation>Garder le système éveillé&#xa0;!</translation>
    </message>
    <message>
        <source>This option keeps the system from going to sleep while Zelvaronix downloads. It is needed when your power manager suspends the system.</source>
        <translation>Cette option empêche le système de se mettre en veille pendant que Zelvaronix télécharge. Elle est nécessaire si votre gestionnaire d&apos;énergie met le système en veille.</translation>
    </message>
    <message>
        <source>Check system clipboard for copied links</source>
        <translation>Surveiller les liens copiés dans le presse-papiers</translation>
    </message>
    <message>
        <source>Zelvaronix checks the clipboard for copied links and offers to download them.</source>
        <translation>Zelvaronix surveille les liens copiés dans le presse-papiers et propose de les télécharger.</translation>
    </message>
    <message>
        <source>Download requests from the browser will be executed immediately.</source>
        <translation>Les demandes de téléchargement du navigateur seront exécutées immédiatement.</translation>
    </message>
    <message>
        <source>A download request from the browser extension starts at once, without the Add Link window.</source>
        <translation>Une demande de téléchargement de l&apos;extension du navigateur démarre aussitôt, sans la fenêtre d&apos;ajout de lien.</translation>
    </message>
    <message>
        <source>Columns Customization</source>
        <translation>Personnalisation des colonnes</translation>
    </message>
    <message>
        <source>Show these columns:</source>
        <translation>Afficher ces colonnes&#xa0;:</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Téléchargé</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Pourcentage</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Connexions</translation>
    </message>
    <message>
        <source>Transfer Rate</source>
        <translation>Débit</translation>
    </message>
    <message>
        <source>Estimated Time Left</source>
        <translation>Temps restant estimé</translation>
    </message>
    <message>
        <source>First Try Date</source>
        <translation>Date du premier essai</translation>
    </message>
    <message>
        <source>Last Try Date</source>
        <translation>Date du dernier essai</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Video Finder Options</source>
        <translation>Options du chercheur de vidéos</translation>
    </message>
    <message>
        <source>Maximum number of links to capture:&lt;br/&gt;&lt;small&gt;(If browser sends multiple video links at a time)&lt;/small&gt;</source>
        <translation>Nombre maximal de liens à capturer&#xa0;:&lt;br/&gt;&lt;small&gt;(si le navigateur envoie plusieurs liens vidéo à la fois)&lt;/small&gt;</translation>
    </message>
    <message>
        <source>Maximum number of links to capture:</source>
        <translation>Nombre maximal de liens à capturer&#xa0;:</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Raccourcis</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Raccourci</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Valeurs par défaut</translation>
    </message>
    <message>
        <source>Look for checksum files</source>
        <translation>Rechercher les fichiers de somme de contrôle</translation>
    </message>
    <message>
        <source>Before a download is called complete, its file is checked against a checksum file that the server keeps beside it (such as file.iso.sha256 or SHA256SUMS), when there is one.</source>
        <translation>Avant qu&apos;un téléchargement soit considéré comme terminé, son fichier est comparé à un fichier de somme de contrôle que le serveur garde à côté (comme file.iso.sha256 ou SHA256SUMS), s&apos;il y en a un.</translation>
    </message>
</context>
<context>
    <name>text_ui_tr</name>
    <message>
        <source>The text file is larger than %1 MiB; no links were taken from it.</source>
        <translation>Le fichier texte dépasse %1 Mio&#xa0;; aucun lien n&apos;en a été repris.</translation>
    </message>
    <message>
        <source>The text file holds more than %1 links; no links were taken from it.</source>
        <translation>Le fichier texte contient plus de %1 liens&#xa0;; aucun lien n&apos;en a été repris.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Zelvaronix Download Manager</source>
        <translation>Gestionnaire de téléchargements Zelvaronix</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Liens</translation>
    </message>
    <message>
        <source>Select all rows</source>
        <translation>Sélectionner toutes les lignes</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Tout désélectionner</translation>
    </message>
    <message>
        <source>Add to queue: </source>
        <translation>Ajouter à la file d&apos;attente&#xa0;: </translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>IP:</source>
        <translation>IP&#xa0;:</translation>
    </message>
    <message>
        <source>Proxy username: </source>
        <translation>Utilisateur du proxy&#xa0;: </translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port&#xa0;:</translation>
    </message>
    <message>
        <source>Proxy password: </source>
        <translation>Mot de passe du proxy&#xa0;: </translation>
    </message>
    <message>
        <source>Download username and password</source>
        <translation>Identifiant et mot de passe du téléchargement</translation>
    </message>
    <message>
        <source>Download username: </source>
        <translation>Nom d&apos;utilisateur&#xa0;: </translation>
    </message>
    <message>
        <source>Download password: </source>
        <translation>Mot de passe&#xa0;: </translation>
    </message>
    <message>
        <source>Download folder: </source>
        <translation>Dossier de téléchargement&#xa0;: </translation>
    </message>
    <message>
        <source>Change Download Folder</source>
        <translation>Changer le dossier de téléchargement</translation>
    </message>
    <message>
        <source>Number of connections:</source>
        <translation>Nombre de connexions&#xa0;:</translation>
    </message>
    <message>
        <source>Download Options</source>
        <translation>Options de téléchargement</translation>
    </message>
</context>
<context>
    <name>video_finder_progress_ui_tr</name>
    <message>
        <source>&lt;b&gt;Video file status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;État du fichier vidéo&#xa0;: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>Video file status: </source>
        <translation>État du fichier vidéo&#xa0;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Audio file status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;État du fichier audio&#xa0;: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>Audio file status: </source>
        <translation>État du fichier audio&#xa0;: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Mixing status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;État du mixage&#xa0;: &lt;/b&gt;</translation>
    </message>
    <message>
        <source>Mixing status: </source>
        <translation>État du mixage&#xa0;: </translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>&lt;b&gt;Muxing status: &lt;/b&gt;</source>
        <translation>&lt;b&gt;État du multiplexage&#xa0;: &lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>ytaddlink_src_ui_tr</name>
    <message>
        <source>No video</source>
        <translation>Pas de vidéo</translation>
    </message>
    <message>
        <source>No audio</source>
        <translation>Pas d&apos;audio</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>Meilleure qualité</translation>
    </message>
    <message>
        <source>Video Finder</source>
        <translation>Chercheur de vidéos</translation>
    </message>
    <message>
        <source>Fetch Media List</source>
        <translation>Obtenir la liste des médias</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Select a format</source>
        <translation>Choisir un format</translation>
    </message>
    <message>
        <source>Advanced options</source>
        <translation>Options avancées</translation>
    </message>
    <message>
        <source>Video format:</source>
        <translation>Format vidéo&#xa0;:</translation>
    </message>
    <message>
        <source>Audio format:</source>
        <translation>Format audio&#xa0;:</translation>
    </message>
    <message>
        <source>Fetching Media Info...</source>
        <translation>Récupération des infos du média…</translation>
    </message>
    <message>
        <source>Duration </source>
        <translation>Durée </translation>
    </message>
</context>
</TS>
