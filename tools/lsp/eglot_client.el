;; -*- lexical-binding: t -*-
;; Emacs's eglot (Debian's elpa-eglot) on one description, in batch: the
;; file read as Windows-1252 with CR LF, the server started as an author's
;; configuration would, and the diagnostics flymake shows written as JSON to
;; $LSP_OUT, with the hover at $LSP_HOVER ("line:column", from 0) when set.
;; Run by lsp_editors_test.py.
;; -Q skips the packages' activation: Debian's elpa folders by hand.
(dolist (dir (file-expand-wildcards "/usr/share/emacs/site-lisp/elpa/*"))
  (add-to-list 'load-path dir))
(require 'eglot)
(require 'flymake)
(define-derived-mode scenario-mode prog-mode "Scenario")
(add-to-list 'eglot-server-programs `(scenario-mode . (,(getenv "SCENARIO") "lsp")))
(setq eglot-sync-connect 10)
(let ((coding-system-for-read 'windows-1252-dos))
  (find-file (getenv "LSP_FILE")))
(scenario-mode)
;; Any folder is a project, so that eglot asks nothing.
(setq project-find-functions (list (lambda (dir) (cons 'transient dir))))
(apply #'eglot (eglot--guess-contact))
;; The diagnostics of a faulty file come soon after the opening; a hover
;; needs no wait, the server answers requests in their order.
(let ((deadline (+ (float-time) 20)) found)
  (while (and (not found) (not (getenv "LSP_HOVER")) (< (float-time) deadline))
    (accept-process-output nil 0.05)
    (setq found (flymake-diagnostics)))
  (let ((hover
         (when (getenv "LSP_HOVER")
           (let ((at (mapcar #'string-to-number (split-string (getenv "LSP_HOVER") ":"))))
             (goto-char (point-min))
             (forward-line (car at))
             (forward-char (cadr at))
             ;; The request eglot's eldoc makes, through its own connection.
             (plist-get (plist-get (jsonrpc-request (eglot-current-server) :textDocument/hover
                                                    (eglot--TextDocumentPositionParams))
                                   :contents)
                        :value))))
        (items (mapcar (lambda (d)
                         (let ((beg (flymake-diagnostic-beg d)))
                           (list (cons 'line (1- (line-number-at-pos beg)))
                                 (cons 'col (save-excursion (goto-char beg) (current-column)))
                                 (cons 'type (symbol-name (flymake-diagnostic-type d)))
                                 (cons 'text (flymake-diagnostic-text d)))))
                       found)))
    (with-temp-file (getenv "LSP_OUT")
      (insert (json-encode (list (cons 'diagnostics (or items [])) (cons 'hover hover)))))))
(kill-emacs 0)
