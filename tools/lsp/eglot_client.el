;; -*- lexical-binding: t -*-
;; Emacs's eglot (Debian's elpa-eglot) on one description, in batch: the
;; file read as Windows-1252 with CR LF, the server started as an author's
;; configuration would, and the diagnostics flymake shows written as JSON to
;; $LSP_OUT. Run by lsp_editors_test.py.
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
(let ((deadline (+ (float-time) 20)) found)
  (while (and (not found) (< (float-time) deadline))
    (accept-process-output nil 0.05)
    (setq found (flymake-diagnostics)))
  (let ((items (mapcar (lambda (d)
                         (let ((beg (flymake-diagnostic-beg d)))
                           (list (cons 'line (1- (line-number-at-pos beg)))
                                 (cons 'col (save-excursion (goto-char beg) (current-column)))
                                 (cons 'type (symbol-name (flymake-diagnostic-type d)))
                                 (cons 'text (flymake-diagnostic-text d)))))
                       found)))
    (with-temp-file (getenv "LSP_OUT")
      (insert (json-encode items)))))
(kill-emacs 0)
